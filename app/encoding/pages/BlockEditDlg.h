#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

class QFormLayout;
class QLineEdit;

// The modal editor of one MIFARE Classic block: mode 0 shows the
// manufacturer block read-only, mode 1 edits a data block's 16 bytes,
// mode 2 a sector trailer's key A, access bytes, general purpose byte and
// key B. It turns bytes into fields and back and checks them; the caller
// authenticates and writes once it is accepted.
class BlockEditDlg : public QDialog
{
    Q_OBJECT

public:
    BlockEditDlg(QWidget* parent, int mode);

    int mode() const { return m_mode; }
    void setBlockData(const QByteArray& bytes);
    QByteArray blockData() const;
    // The trailer as read, with the key type and key the sector was opened
    // with: that key stands in its field, as the card shows it in neither.
    void setTrailerData(const QByteArray& trailer, int keyType, const QString& key);
    QByteArray trailerData() const;
    // 0 key A (or neither) edited, 1 only key B, 2 both.
    int changedKeys() const;

    // Access bytes whose inverted halves disagree lock their sector for good.
    static bool accessBytesConsistent(const QByteArray& access);
    // A field's text as bytes: blanks removed, pairs read as hexadecimal.
    static QByteArray fieldBytes(const QString& text);

    QLineEdit* hexField() const { return m_hex; }
    QLineEdit* keyAField() const { return m_keyA; }
    QLineEdit* keyBField() const { return m_keyB; }
    QLineEdit* accessField() const { return m_access; }
    QLineEdit* gpbField() const { return m_gpb; }

public Q_SLOTS:
    void onClickedOk();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initDataBlockUi(QFormLayout* form, bool editable);
    void initTrailerUi(QFormLayout* form);
    QLineEdit* trailerField(int width, const QString& mask);
    void warn(const QString& text);
    bool confirmZeroKey(QLineEdit* field, const QString& name);

    int m_mode;
    QLineEdit* m_hex = nullptr;
    QLineEdit* m_keyA = nullptr;
    QLineEdit* m_keyB = nullptr;
    QLineEdit* m_access = nullptr;
    QLineEdit* m_gpb = nullptr;
};
