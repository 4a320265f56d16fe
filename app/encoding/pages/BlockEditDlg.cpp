#include "encoding/pages/BlockEditDlg.h"

#include "common/dialogs/DialogAnswers.h"
#include "common/dialogs/MessageDialogs.h"
#include "common/style/UIFormat.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

QString hexText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

} // namespace

BlockEditDlg::BlockEditDlg(QWidget* parent, int mode)
    : QDialog(parent)
    , m_mode(mode)
{
    setStyleSheet(QStringLiteral("BlockEditDlg{background-image: url(:/welcome/Images/widget_background.png);}"));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    if (mode == 2)
        initTrailerUi(form);
    else
        initDataBlockUi(form, mode == 1);

    auto* ok = new QPushButton(tr("Ok"));
    auto* cancel = new QPushButton(tr("Cancel"));
    for (QPushButton* b : {ok, cancel}) {
        b->setFixedSize(70, 20);
        UIFormat::applyBorderImageButtonStyle(b, QStringLiteral(":/comboBox/Images/combBoxNormal.png"),
                                              QStringLiteral(":/comboBox/Images/combBoxHover.png"),
                                              QStringLiteral(":/comboBox/Images/combBoxPressed.png"), 1, 3);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &BlockEditDlg::onClickedOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void BlockEditDlg::initDataBlockUi(QFormLayout* form, bool editable)
{
    m_hex = new QLineEdit(this);
    m_hex->setMinimumWidth(350);
    m_hex->setAlignment(Qt::AlignCenter);
    UIFormat::applyLineEditStyle(m_hex);
    m_hex->setInputMask(QStringLiteral("HH HH HH HH HH HH HH HH HH HH HH HH HH HH HH HH;_"));
    m_hex->setEnabled(editable);
    form->addRow(tr("Hex:"), m_hex);
}

QLineEdit* BlockEditDlg::trailerField(int width, const QString& mask)
{
    auto* f = new QLineEdit(this);
    f->setAlignment(Qt::AlignCenter);
    UIFormat::applyLineEditStyle(f);
    f->setFixedWidth(width);
    f->setInputMask(mask);
    return f;
}

void BlockEditDlg::initTrailerUi(QFormLayout* form)
{
    m_keyA = trailerField(150, QStringLiteral("HH HH HH HH HH HH;_"));
    m_keyB = trailerField(150, QStringLiteral("HH HH HH HH HH HH;_"));
    m_access = trailerField(100, QStringLiteral("HH HH HH;_"));
    m_gpb = trailerField(50, QStringLiteral("HH;_"));
    m_gpb->setToolTip(tr("General Purpose Byte"));
    form->addRow(tr("Key A:"), m_keyA);
    form->addRow(tr("Key B:"), m_keyB);
    form->addRow(tr("Access Condition:"), m_access);
    form->addRow(tr("GPB:"), m_gpb);
}

QByteArray BlockEditDlg::fieldBytes(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    t = t.trimmed();
    QByteArray out;
    for (int i = 0; i + 1 < t.size(); i += 2)
        out.append(char(t.mid(i, 2).toInt(nullptr, 16)));
    return out;
}

void BlockEditDlg::setBlockData(const QByteArray& bytes)
{
    if (m_hex)
        m_hex->setText(hexText(bytes));
}

QByteArray BlockEditDlg::blockData() const
{
    return m_hex ? fieldBytes(m_hex->text()) : QByteArray();
}

void BlockEditDlg::setTrailerData(const QByteArray& trailer, int keyType, const QString& key)
{
    if (!m_keyA)
        return;
    // The card shows zeros for a key it does not let us read: the key the
    // sector was opened with goes in its own field.
    m_keyA->setText(keyType == 0 ? key : hexText(trailer.mid(0, 6)));
    m_keyB->setText(keyType == 1 ? key : hexText(trailer.mid(10, 6)));
    m_access->setText(hexText(trailer.mid(6, 3)));
    m_gpb->setText(hexText(trailer.mid(9, 1)));
}

QByteArray BlockEditDlg::trailerData() const
{
    if (!m_keyA)
        return QByteArray();
    return fieldBytes(m_keyA->text() + m_access->text() + m_gpb->text() + m_keyB->text());
}

int BlockEditDlg::changedKeys() const
{
    if (!m_keyA)
        return 0;
    const bool a = m_keyA->isModified();
    const bool b = m_keyB->isModified();
    if (a && b)
        return 2;
    return b ? 1 : 0;
}

bool BlockEditDlg::accessBytesConsistent(const QByteArray& access)
{
    if (access.size() != 3)
        return false;
    const quint8 b6 = quint8(access.at(0));
    const quint8 b7 = quint8(access.at(1));
    const quint8 b8 = quint8(access.at(2));
    // Byte 6 holds C2 and C1 inverted, byte 7 C1 and C3 inverted, byte 8 C3 and C2.
    const quint8 c1 = b7 >> 4, c2 = b8 & 0x0F, c3 = b8 >> 4;
    return quint8(~b6 & 0x0F) == c1 && quint8((~b6 >> 4) & 0x0F) == c2 && quint8(~b7 & 0x0F) == c3;
}

void BlockEditDlg::warn(const QString& text)
{
    QVariant answer;
    if (DialogAnswers::take(text, &answer))
        return;
    QMessageBox::warning(this, tr("Tips"), text, QMessageBox::Ok);
}

// A key field left as the card showed it and all zeros would make zeros
// the key: asked first.
bool BlockEditDlg::confirmZeroKey(QLineEdit* field, const QString& name)
{
    if (field->isModified() || fieldBytes(field->text()) != QByteArray(6, '\0'))
        return true;
    return showMessageDialog(tr("Tips"),
                             tr("%1 still shows the zeros the card reads in its place. Writing makes "
                                "000000000000 the key. Write it?")
                                 .arg(name),
                             3, true, 416, 188);
}

void BlockEditDlg::onClickedOk()
{
    if (m_mode == 1 && !m_hex->hasAcceptableInput()) {
        warn(tr("Invalid Data."));
        return;
    }
    if (m_mode == 2) {
        for (QLineEdit* f : {m_keyA, m_keyB, m_access, m_gpb}) {
            if (!f->hasAcceptableInput()) {
                warn(tr("invalid data."));
                return;
            }
        }
        if (!accessBytesConsistent(fieldBytes(m_access->text()))) {
            warn(tr("These access bytes do not agree with their inverted copies: the card would lock the "
                    "sector for good. Nothing was written."));
            return;
        }
        if (!confirmZeroKey(m_keyA, tr("Key A")) || !confirmZeroKey(m_keyB, tr("Key B")))
            return;
    }
    accept();
}

void BlockEditDlg::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QDialog::paintEvent(event);
}
