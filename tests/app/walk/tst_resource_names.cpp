// Every picture the sources name is compiled into the program: the literal
// resource names in the sources, read from the tree, each checked against
// the resources the program library registers.
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

#include "common/style/KitResources.h"

namespace {

struct Name
{
    QString text;   // as written, without the leading ":" or "qrc:"
    QString origin; // file:line
};

QList<Name> namesInSources(const QString& root)
{
    // A string literal or a style sheet's url() that starts a resource path.
    const QRegularExpression literal(QStringLiteral(R"re((?:"|url\()(?:qrc)?:(/[A-Za-z][^"\)\s]*))re"));
    QList<Name> names;
    for (const char* area : {"app", "scenix", "uhf", "platform"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(area), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                auto m = literal.globalMatch(lines.at(i));
                while (m.hasNext())
                    names.append({m.next().captured(1), path.mid(root.size() + 1) + QLatin1Char(':') + QString::number(i + 1)});
            }
        }
    }
    return names;
}

QStringList allResources()
{
    QStringList all;
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        all << it.next().mid(1);
    return all;
}

bool isPicture(const QString& name)
{
    static const QRegularExpression ext(QStringLiteral(R"(\.(svg|png|gif|jpg|jpeg|bmp|ico)$)"),
                                        QRegularExpression::CaseInsensitiveOption);
    return ext.match(name).hasMatch();
}

} // namespace

class TestResourceNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Also keeps the program library linked in, with every resource file.
    void initTestCase() { initKitResources(); }

    void everyNamedPictureExists()
    {
        const QString root = qEnvironmentVariable("PLAQUETTE_SOURCE_DIR");
        QVERIFY(QFile::exists(root + QStringLiteral("/app/CMakeLists.txt")));
        const QList<Name> names = namesInSources(root);
        // The sources name well over a hundred pictures: a scan that finds
        // few has lost its way, not proved anything.
        QVERIFY2(names.size() > 150, qPrintable(QString::number(names.size())));
        const QStringList resources = allResources();
        QStringList missing;
        for (const Name& n : names) {
            bool found = false;
            if (n.text.contains(QLatin1Char('%'))) {
                // A name with arguments: some resource must fit it.
                QStringList parts = n.text.split(QRegularExpression(QStringLiteral(R"(%\d)")));
                for (QString& part : parts)
                    part = QRegularExpression::escape(part);
                // A name left unfinished continues in code.
                const QString tail = isPicture(n.text) ? QStringLiteral("$") : QString();
                const QRegularExpression re(QLatin1Char('^') + parts.join(QStringLiteral("[^/]*")) + tail);
                found = std::any_of(resources.begin(), resources.end(), [&](const QString& r) { return re.match(r).hasMatch(); });
            } else if (isPicture(n.text)) {
                found = QFile::exists(QLatin1Char(':') + n.text);
            } else {
                // The first part of a name finished in code: something must
                // start with it.
                found = std::any_of(resources.begin(), resources.end(), [&](const QString& r) { return r.startsWith(n.text); });
            }
            if (!found)
                missing << n.origin + QStringLiteral(": ") + n.text;
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no resource for:\n") + missing.join(QLatin1Char('\n'))));
    }

    // The drawn pictures are real pictures, not empty files.
    void drawnPicturesLoad_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {":/Alignment/images/align_left.svg", ":/CardOverview/Images/eye_open.svg",
                              ":/CardOverview/Images/eye_close.svg", ":/CardOverview/Images/ViewIndicator_inactivate.png",
                              ":/ActionMask/Images/Content_Overview_Open_Eye_Normal.svg", ":/Tool/Images/camera.png",
                              ":/common/Images/refresh.svg", ":/cursors/Images/penCursor.png",
                              ":/welcome/Images/widget_background.png", ":/loading/Images/batchPrinting.gif"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    void drawnPicturesLoad()
    {
        QFETCH(QString, name);
        QImageReader reader(name);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QVERIFY(image.width() >= 8 && image.height() >= 8);
        // Something is drawn on it.
        bool varied = false;
        for (int y = 0; y < image.height() && !varied; ++y)
            for (int x = 1; x < image.width() && !varied; ++x)
                varied = image.pixel(x, y) != image.pixel(0, 0);
        QVERIFY(varied);
        if (name.endsWith(QLatin1String(".gif")))
            QVERIFY2(reader.imageCount() > 1, "the printing animation moves");
    }
};

QTEST_MAIN(TestResourceNames)
#include "tst_resource_names.moc"
