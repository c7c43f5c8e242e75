// Checks the flag picture and the icon that the resource library carries: their file formats,
// the exact blue of the field that the option buttons match, the white edge lines, and that
// nothing but plain field lies in the rows of the flag the window cuts off.

#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

namespace {

constexpr QRgb FieldBlue = qRgb(0, 0, 255);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr int FlagWidth = 632;
constexpr int FlagHeight = 474;
// Rows 0 to 411 are shown; row 412 is the first one cut off.
constexpr int VisibleRows = 412;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A missing resource gives an empty array, which the callers' size checks turn into a test
    // failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint16 Word(const QByteArray& data, int at)
{
    // There is no bounds check, so callers must first make sure that two bytes exist at this
    // offset; DWord() needs four.
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 DWord(const QByteArray& data, int at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

} // namespace

class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void flagFileIsAnUncompressedEightBitBitmap()
    {
        const QByteArray bmp = ReadAll(QStringLiteral(":/flag.bmp"));
        // 54 bytes are the 14-byte file header and the 40-byte info header, so every offset read
        // below lies inside the data.
        QVERIFY(bmp.size() > 54);
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        QCOMPARE(DWord(bmp, 14), 40u); // BITMAPINFOHEADER
        QCOMPARE(qint32(DWord(bmp, 18)), FlagWidth);
        // Read as signed, because a negative height would mean rows stored from the top down; a
        // positive one means bottom up.
        QCOMPARE(qint32(DWord(bmp, 22)), FlagHeight);
        QCOMPARE(Word(bmp, 28), quint16(8));
        QCOMPARE(DWord(bmp, 30), 0u); // no compression
        // The number of palette entries in use; 0 is allowed and stands for the full 256.
        QVERIFY(DWord(bmp, 46) <= 256u);
    }

    void flagLoadsAsAPalettePicture()
    {
        const QImage flag(QStringLiteral(":/flag.bmp"));
        QVERIFY(!flag.isNull());
        QCOMPARE(flag.size(), QSize(FlagWidth, FlagHeight));
        QCOMPARE(flag.format(), QImage::Format_Indexed8);
        QVERIFY(flag.colorCount() <= 256);
    }

    void flagPixels_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("field top right") << QPoint(631, 0) << FieldBlue;
        QTest::newRow("field right of the name") << QPoint(631, 411) << FieldBlue;
        QTest::newRow("field next to the left line") << QPoint(1, 0) << FieldBlue;
        QTest::newRow("cut-off strip") << QPoint(300, 440) << FieldBlue;
        QTest::newRow("left line top") << QPoint(0, 0) << White;
        QTest::newRow("bottom left corner") << QPoint(0, 473) << White;
        QTest::newRow("bottom right corner") << QPoint(631, 473) << White;
    }

    void flagPixels()
    {
        QFETCH(QPoint, at);
        QFETCH(QRgb, colour);
        const QImage flag(QStringLiteral(":/flag.bmp"));
        // pixel() looks the index up in the palette, so colours are compared here and the
        // palette's order does not matter.
        QCOMPARE(flag.pixel(at), colour);
    }

    void flagEdgeLinesAreWhiteAllAlong()
    {
        const QImage flag(QStringLiteral(":/flag.bmp"));
        for (int y = 0; y < FlagHeight; ++y)
            QVERIFY2(flag.pixel(0, y) == White, qPrintable(QStringLiteral("row %1").arg(y)));
        for (int x = 0; x < FlagWidth; ++x)
            QVERIFY2(flag.pixel(x, FlagHeight - 1) == White,
                     qPrintable(QStringLiteral("column %1").arg(x)));
    }

    // The window shows the top 412 rows only: the arms and the name must all lie above them.
    void rowsTheWindowCutsOffArePlainField()
    {
        const QImage flag(QStringLiteral(":/flag.bmp"));
        // Covers rows 412 to 472 and columns 1 to 631. Column 0 and row 473 are left out because
        // they hold the white edge lines.
        for (int y = VisibleRows; y < FlagHeight - 1; ++y)
            for (int x = 1; x < FlagWidth; ++x)
                QVERIFY2(flag.pixel(x, y) == FieldBlue,
                         qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
    }

    void iconFileHoldsOneSixteenColourImage()
    {
        const QByteArray ico = ReadAll(QStringLiteral(":/tumblepick.ico"));
        // The 6-byte directory, one 16-byte entry and a 40-byte bitmap header are the least that
        // the reads below need.
        QVERIFY(ico.size() > 6 + 16 + 40);
        QCOMPARE(Word(ico, 0), quint16(0));
        QCOMPARE(Word(ico, 2), quint16(1)); // an icon, not a cursor
        QCOMPARE(Word(ico, 4), quint16(1)); // one image
        // The directory entry starts at byte 6 with the width, the height and the number of
        // colours.
        QCOMPARE(quint8(ico[6]), quint8(32));
        QCOMPARE(quint8(ico[7]), quint8(32));
        QCOMPARE(quint8(ico[8]), quint8(16));
        // The image's position is the last field of the entry, at 6 + 12 = 18.
        const quint32 offset = DWord(ico, 18);
        // Has to come before the reads relative to offset, which all fall within these 40 bytes.
        QVERIFY(offset + 40 <= quint32(ico.size()));
        QCOMPARE(DWord(ico, offset), 40u);
        // An icon's bitmap header counts both stacked parts, so 32 rows of each make 64.
        QCOMPARE(qint32(DWord(ico, offset + 8)), 64); // the colour image and its AND mask
        QCOMPARE(Word(ico, offset + 14), quint16(4));
    }

    void iconShowsTheFlagBetweenTransparentRows()
    {
        // A picture that fails to load stays null through the conversion, so the check below still
        // catches it.
        const QImage icon =
            QImage(QStringLiteral(":/tumblepick.ico")).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y) {
            // At 32 pixels wide the 632 by 474 flag is 32 * 474 / 632 = 24 rows high, which leaves
            // 4 transparent rows above and 4 below.
            const bool flagRow = y >= 4 && y < 28;
            for (int x = 0; x < 32; ++x)
                QVERIFY2(qAlpha(icon.pixel(x, y)) == (flagRow ? 255 : 0),
                         qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
        }
        // Blue at column 0 shows that the icon has no white left line, unlike the flag; only its
        // bottom line, row 27, is white.
        QCOMPARE(icon.pixel(0, 4), qRgba(0, 0, 255, 255));
        QCOMPARE(icon.pixel(31, 26), qRgba(0, 0, 255, 255));
        for (int x = 0; x < 32; ++x)
            QCOMPARE(icon.pixel(x, 27), qRgba(255, 255, 255, 255));
    }
};

QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
