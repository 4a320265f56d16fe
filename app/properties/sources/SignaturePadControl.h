#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

// The signature pad's control as the pad dialog drives it: the seven
// methods of the vendor's control, called in the dialog's order. The
// control itself belongs to the pad's maker; this program ships a simulator.
class SignaturePadControl
{
public:
    virtual ~SignaturePadControl() = default;

    virtual void setTabletType(int type) = 0;
    // 1 capture on, 0 capture off.
    virtual void setTabletState(int state) = 0;
    virtual void clearTablet() = 0;
    virtual void setImagePenWidth(int width) = 0;
    // Renders the signature into the control's image buffer.
    virtual void bitMapBufferWrite() = 0;
    // The image buffer as the bytes of an image file.
    virtual QByteArray getBitmapBufferBytes() = 0;
    virtual void bitMapBufferClose() = 0;
};

// Makes the pad's control, or null when it cannot be created.
using SignaturePadFactory = std::function<std::unique_ptr<SignaturePadControl>()>;

// Whether the pad's control can be created.
bool isSigPlusControlAvailable(const SignaturePadFactory& factory);
inline bool isAvailable(const SignaturePadFactory& factory) { return isSigPlusControlAvailable(factory); }
