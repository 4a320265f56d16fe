/*
 * Keeps what all card objects have in common in one plain record, m_props, inside a graphics item
 * that paints and edits it. Most inline setters just write a field of that record: they do not
 * repaint, emit a signal or rebuild the brush and pen, so those steps have to follow separately.
 * Geometry is held in pixels and in millimetres side by side, and no inline setter carries a
 * change from one to the other. Paint calls are counted through PaintScope, because a rectangle
 * changed during painting may reach the scene's index only later.
 */
#pragma once
#include <QBrush>
#include <QGraphicsObject>
#include <QImage>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QString>
#include <type_traits>

#include "scenix/scenix_global.h"
#include "scenix/scenixenums.h"
#include "scenix/sizehandlerect.h"

// The outline of a card object.
struct Border_Config
{
    // Both widths are stored, and the inline setters write one without converting the other.
    // Change them as a pair, or the outline will have two different sizes.
    double widthPix;        // pixels
    double widthPhy;        // millimetres
    // The top byte is alpha: 0xFF0000FF is opaque blue, while 0x000000FF is the same blue with
    // alpha 0 and so invisible.
    unsigned int color;     // ARGB
    Qt::PenStyle penStyle;
};

// The properties every card object shares. The program reads and writes the
// record whole, so both sides must agree on this one definition.
struct _PrototypeProperties
{
    // The plain fields have no default values. A record declared without braces holds
    // indeterminate flags, numbers and enums; `_PrototypeProperties p{};` starts them at zero.
    bool isPrint;
    bool isProtect;
    int objIniAngle;
    int objRotateAngle;
    Paint_Mode paintMode;
    // Width and height may be negative. An origin of (50, 0) with width -20 covers x from 30 to
    // 50.
    QRectF boundingRect;            // item coordinates, pixels
    // Separate from the size inside phyRect: a 40 by 20 mm object turned by 90 degrees takes up 20
    // by 40 mm here. Setting one does not update the other.
    double phyBoundingRectWidth;    // millimetres, after rotation
    double phyBoundingRectHeight;
    QRectF phyRect;                 // millimetres
    bool isModified;
    bool isProportional;
    bool isObjVisible;
    bool isObjEnabled;
    bool isResetAtRenew;
    double objzValue;
    int objAlignment;
    int objOpacity;
    Border_Config borderConfig;
    Qt::BrushStyle objBrushStyle;
    unsigned int objBrushColor;
    unsigned int objGradientFromClr;
    unsigned int objGradientToClr;
    Qt::BrushStyle objGradientBrushStyle;
    bool isLinear;
    double objGradientX1;
    double objGradientX2;
    double objGradientY1;
    double objGradientY2;
    double objGradientAngle;
    ClipPath_Shape objClipShape;
    int objPolygonNum;
    double objPolygonStartAngle;
    double objOvalXRadius;          // millimetres
    double objOvalYRadius;          // millimetres
    // Pixels times ratio give millimetres, and millimetres divided by ratio give pixels: at 0.1,
    // 25 px are 2.5 mm. Zero would make the second conversion impossible.
    double ratio;                   // millimetres per pixel
    bool isGrayscaleMode;
};

// A QString or a virtual function added to either record stops the build here, since a byte copy
// would duplicate its internal pointer without the bookkeeping. The checks do not notice fields
// that are reordered or resized, so such a change has to be made on both sides by hand.
static_assert(std::is_trivially_copyable<Border_Config>::value, "Border_Config is copied as plain bytes");
static_assert(std::is_trivially_copyable<_PrototypeProperties>::value, "_PrototypeProperties is copied as plain bytes");

// Base of every object on a card face.
class SCENIX_EXPORT ScenixPrototype : public QGraphicsObject
{
    Q_OBJECT
public:
    // Every object of the library reports this type; scene code tells card
    // objects from other items by it.
    enum { Type = 65535 };

    // As with any graphics item, a parent deletes this object along with itself, so a parented
    // object must not be deleted again by someone else afterwards.
    ScenixPrototype(CanvasShape shape, QGraphicsItem* parent = nullptr);
    ~ScenixPrototype() override;

    // Virtual operations, in slot order.
    int type() const override;
    // Adding, removing or moving a virtual function shifts the slots behind it. Code built against
    // the former order would then call the wrong function, so everything using this class must be
    // rebuilt together.
    virtual void resize(HandleDirect d, const QPointF& scenePoint);
    virtual void setWidth(double w);
    virtual void setHeight(double h);
    // Normalised; storedRect is the rectangle as set, its size signed.
    QRectF boundingRect() const override;
    QRectF storedRect() const { return m_props.boundingRect; }
    virtual void setBoundingRect(const QRectF& r);
    virtual void setPaintMode(const Paint_Mode& mode);
    virtual void setIsGrayscaleMode(bool on);
    virtual void resizeTo(HandleDirect d, const QPointF& scenePoint);
    virtual void setupReszHandleAndDashRect();
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;

    // Identity.
    ObjType objType() const { return m_objType; }
    // Not to be confused with shape(), which in Qt is the item's outline path for hit and
    // collision tests.
    CanvasShape objShape() const { return m_objShape; }
    QString objID() const { return m_objID; }
    void setObjID(const QString& id);

    // The whole record.
    _PrototypeProperties getPrototypeProperties() const { return m_props; }
    // getPrototypeProperties returns a copy, so editing that copy changes nothing until it is
    // handed in here. Start from it rather than from a blank record, so that untouched fields keep
    // their present values.
    void setPrototypeProperties(const _PrototypeProperties& p);

    // Plain accessors.
    bool isPrint() const { return m_props.isPrint; }
    void setIsPrint(bool on);
    bool isProtect() const { return m_props.isProtect; }
    void setIsProtect(bool on);
    void onProtectChanged();
    int objIniAngle() const { return m_props.objIniAngle; }
    void setObjIniAngle(const int& a) { m_props.objIniAngle = a; }
    int objRotateAngle() const { return m_props.objRotateAngle; }
    // Stores the number only. The item's own rotation() stays as it was, so nothing turns through
    // this call alone, and no range is enforced: 370 is kept as 370.
    void setObjRotateAngle(const int& a) { m_props.objRotateAngle = a; }
    Paint_Mode paintMode() const { return m_props.paintMode; }

    double getPhyBoundingRectWidth() const { return m_props.phyBoundingRectWidth; }
    void setPhyBoundingRectWidth(const double& w) { m_props.phyBoundingRectWidth = w; }
    double getPhyBoundingRectHeight() const { return m_props.phyBoundingRectHeight; }
    void setPhyBoundingRectHeight(const double& h) { m_props.phyBoundingRectHeight = h; }

    QRectF phyRect() const { return m_props.phyRect; }
    void setPhyRect(const QRectF& r) { m_props.phyRect = r; }
    QPointF phyPos() const { return m_props.phyRect.topLeft(); }
    double phyX() const { return m_props.phyRect.x(); }
    double phyY() const { return m_props.phyRect.y(); }
    double phyWidth() const { return m_props.phyRect.width(); }
    double phyHeight() const { return m_props.phyRect.height(); }
    void setPhyX(double x);
    void setPhyY(double y);
    // QRectF keeps its left edge when the width changes: with x 10 and width 20, a new width of 30
    // moves the right edge from 30 to 40. The pixel rectangle is not recomputed.
    void setPhyWidth(double w) { m_props.phyRect.setWidth(w); }
    void setPhyHeight(double h) { m_props.phyRect.setHeight(h); }

    bool isModified() const { return m_props.isModified; }
    // The other inline setters do not raise this flag, so a caller who changes a property through
    // them has to raise it if the change is to be noticed.
    void setIsModified(const bool& on) { m_props.isModified = on; }
    bool isProportional() const { return m_props.isProportional; }
    void setProportional(bool on);
    bool isObjVisible() const { return m_props.isObjVisible; }
    void setObjVisible(bool on);
    bool isObjEnabled() const { return m_props.isObjEnabled; }
    void setObjEnabled(bool on);
    bool isResetAtRenew() const { return m_props.isResetAtRenew; }
    void setIsResetAtRenew(bool on);
    int objAlignment() const { return m_props.objAlignment; }
    void setObjAlignment(const int& a) { m_props.objAlignment = a; }
    int objOpacity() const { return m_props.objOpacity; }
    // Kept apart from QGraphicsItem::opacity(), which is a real number from 0 to 1. The value is
    // not clamped.
    void setObjOpacity(const int& o) { m_props.objOpacity = o; }

    Border_Config borderConfig() const { return m_props.borderConfig; }
    void setBorderConfig(const Border_Config& c) { m_props.borderConfig = c; }
    double objBorderWidthPix() const { return m_props.borderConfig.widthPix; }
    void setObjBorderWidthPix(const double& w) { m_props.borderConfig.widthPix = w; }
    double objBorderWidthPhy() const { return m_props.borderConfig.widthPhy; }
    void setObjBorderWidthPhy(const double& w) { m_props.borderConfig.widthPhy = w; }
    unsigned int objBorderColor() const { return m_props.borderConfig.color; }
    void setObjBorderColor(const unsigned int& c) { m_props.borderConfig.color = c; }
    Qt::PenStyle objBorderPenStyle() const { return m_props.borderConfig.penStyle; }
    void setObjBorderPenStyle(const Qt::PenStyle& s) { m_props.borderConfig.penStyle = s; }

    Qt::BrushStyle objBrushStyle() const { return m_props.objBrushStyle; }
    // objFillBrush() goes on returning the earlier brush after this call, because m_objBrush is a
    // separate member.
    void setObjBrushStyle(const Qt::BrushStyle& s) { m_props.objBrushStyle = s; }
    unsigned int objBrushColor() const { return m_props.objBrushColor; }
    void setObjBrushColor(const unsigned int& c) { m_props.objBrushColor = c; }
    unsigned int objGradientFromClr() const { return m_props.objGradientFromClr; }
    void setObjGradientFromClr(const unsigned int& c) { m_props.objGradientFromClr = c; }
    unsigned int objGradientToClr() const { return m_props.objGradientToClr; }
    void setObjGradientToClr(const unsigned int& c) { m_props.objGradientToClr = c; }
    Qt::BrushStyle objGradientBrushStyle() const { return m_props.objGradientBrushStyle; }
    void setObjGradientBrushStyle(Qt::BrushStyle s) { m_props.objGradientBrushStyle = s; }
    bool isLinear() const { return m_props.isLinear; }
    // Independent of objGradientBrushStyle: neither setter adjusts the other field, so keep the
    // two in agreement.
    void setIsLinear(const bool& on) { m_props.isLinear = on; }
    double objGradientX1() const { return m_props.objGradientX1; }
    void setObjGradientX1(const double& v) { m_props.objGradientX1 = v; }
    double objGradientX2() const { return m_props.objGradientX2; }
    void setObjGradientX2(const double& v) { m_props.objGradientX2 = v; }
    double objGradientY1() const { return m_props.objGradientY1; }
    void setObjGradientY1(const double& v) { m_props.objGradientY1 = v; }
    double objGradientY2() const { return m_props.objGradientY2; }
    void setObjGradientY2(const double& v) { m_props.objGradientY2 = v; }
    double objGradientAngle() const { return m_props.objGradientAngle; }
    void setObjGradientAngle(const double& v) { m_props.objGradientAngle = v; }

    ClipPath_Shape objClipShape() const { return m_props.objClipShape; }
    void setObjClipShape(const ClipPath_Shape& s) { m_props.objClipShape = s; }
    int objPolygonNum() const { return m_props.objPolygonNum; }
    void setObjPolygonNum(const int& n) { m_props.objPolygonNum = n; }
    double objPolygonStartAngle() const { return m_props.objPolygonStartAngle; }
    void setObjPolygonStartAngle(const double& a) { m_props.objPolygonStartAngle = a; }
    double objOvalXRadius() const { return m_props.objOvalXRadius; }
    // Millimetres, although the rectangle it rounds is in pixels. At a ratio of 0.1, a radius of 2
    // is 20 px.
    void setObjOvalXRadius(const double& r) { m_props.objOvalXRadius = r; }
    double objOvalYRadius() const { return m_props.objOvalYRadius; }
    void setObjOvalYRradius(const double& r) { m_props.objOvalYRadius = r; }
    bool isGrayscaleMode() const { return m_props.isGrayscaleMode; }

    // Lock, mode and selection.
    void setMovable(bool on);
    void setItemSelectable(bool on);

    // Geometry, pixels in item coordinates.
    void setObjX(double x);
    void setObjY(double y);
    void setObjPos(const QPointF& p);
    void setObjCenter(const QPointF& c);
    void moveObjBy(const QPointF& d);
    // This and the next four read the stored rectangle, not the normalised one. For origin (50, 0)
    // and width -20, objX() is 50 and width() is -20, whereas boundingRect() starts at 30 with
    // width 20.
    double objX() const { return m_props.boundingRect.x(); }
    double objY() const { return m_props.boundingRect.y(); }
    QPointF objPos() const { return m_props.boundingRect.topLeft(); }
    double width() const { return m_props.boundingRect.width(); }
    double height() const { return m_props.boundingRect.height(); }
    // Qt's scenePos and sceneBoundingRect are not virtual, so these two hide them instead of
    // overriding. A call through a QGraphicsItem pointer gets Qt's result, not this one.
    QPointF scenePos() const;
    QRectF sceneBoundingRect() const;

    // Units.
    double ratio() const { return m_props.ratio; }
    double phyToPx(const double& mm) const;
    double pxToPhy(const double& px) const;
    // The result is a whole number, so a point size converted to pixels and back may come out
    // slightly different.
    int pointSzToPixSz(double pt) const;
    double pixSzToPointSz(int px) const;
    // Replaces the factor without converting anything. Going from 0.1 to 0.2, a rectangle 100 px
    // wide now stands for 20 mm while phyRect still says 10.
    void updateRatio(double ratio) { m_props.ratio = ratio; }

    // Handles and the dashed rectangle.
    void updateGeometry();
    HandleDirect hitTest(const QPointF& scenePoint);
    void setReszHandleState(SelectionHandleState s);
    void showResizerHandle(bool on);
    void setLeadingFlag(bool on);
    void setState(SelectionHandleState s);
    void showDashRect(bool on);
    void setMyDashState(SelectionDashRectState s);
    void setDashRectState(SelectionDashRectState s);
    void setMyRect(QRectF r);
    QPointF adjustExpectRect(QRectF r, QSizeF s, bool anchorAtOrigin);
    QRectF getAdjustRect() const;
    // The list is a copy but the pointers lead to the live handles. They are child items of this
    // object, so callers must not delete them.
    QList<SizeHandleRect*> reszHandles() const { return m_handles; }
    SizeDashRect* dashRect() const { return m_dashRect; }

    // Fill, outline and rotation.
    void updateObjFillStyle();
    void updateObjOutLineStyle();
    void updateObjRotation();
    // A reference to the member: it shows later changes and dies with the object. Copy it to keep
    // a state.
    const QBrush& objFillBrush() const { return m_objBrush; }
    const QPen& objOutlinePen() const { return m_objPen; }

    // Stacking among overlapping card objects.
    double objzValue() const { return m_props.objzValue; }
    // The record's z and the item's own zValue() are two values. zValueLessThan compares the
    // item's, so a record value that was not carried over has no effect on that order.
    void setObjzValue(const double& z);
    void syncZvalue();
    void raiseUp();
    void lowerDown();
    void pushToFront();
    void pushToBack();

    // Drawing helpers for the object kinds.
    void drawLockedSign(QPainter* painter);
    void drawBorder(QPainter* painter);
    void initialize();

Q_SIGNALS:
    // storeRectQuietly does not raise this, so a listener that mirrors the geometry misses changes
    // made that way.
    void boundingRectChanged();
    void controlObjIDChanged();

protected:
    // Qt reports position changes here only while the ItemSendsGeometryChanges flag is set. For a
    // change that is still proposed, the returned value is the one Qt applies.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    // Changes the stored rectangle without a signal, keeping the scene's index
    // right. Inside paint the index is brought up to date afterwards, from the
    // event loop, because changing it while the scene paints is not safe.
    void storeRectQuietly(const QRectF& r);
    // Brings a change made while painting into the scene's index now.
    void flushGeometryResync();

    // Marks a paint in progress; the object kinds open one in their paint.
    class PaintScope
    {
    public:
        // A count and not a flag, because a derived paint may call its base's paint: the depth
        // goes 0, 1, 2, 1, 0, and the inner scope's end does not report painting as finished.
        explicit PaintScope(ScenixPrototype* o) : m_o(o) { ++m_o->m_paintDepth; }
        // Runs on early returns and exceptions too, so the depth cannot stay raised.
        ~PaintScope() { --m_o->m_paintDepth; }
        // A copy would lower the depth a second time for one increase and leave it at -1.
        PaintScope(const PaintScope&) = delete;
        PaintScope& operator=(const PaintScope&) = delete;
    private:
        ScenixPrototype* m_o;
    };
    bool isPainting() const { return m_paintDepth > 0; }

    void refreshLockState();
    void handOutZValues(const QList<ScenixPrototype*>& members, const QList<double>& values);
    QList<ScenixPrototype*> stackingGroup();

    ObjType m_objType;
    CanvasShape m_objShape;
    QString m_objID;
    QList<SizeHandleRect*> m_handles;
    SizeDashRect* m_dashRect;
    QList<SizeHandleRect*> m_handles2;
    QBrush m_objBrush;
    QPen m_objPen;
    QImage m_lockImage;
    // Open to derived classes, but a new boundingRect written here directly leaves the scene's
    // index at the old place. Use storeRectQuietly for that.
    _PrototypeProperties m_props;

private:
    // Zero outside painting. Derived classes cannot reach it directly; PaintScope can, being
    // nested in this class.
    int m_paintDepth = 0;
    bool m_resyncQueued = false;
    QRectF m_indexedRect;
};

// Orders card objects by their item z value, lowest first.
SCENIX_EXPORT bool zValueLessThan(QGraphicsItem* a, QGraphicsItem* b);
