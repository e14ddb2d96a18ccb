// The arm on screen: read-outs, views and stepping buttons.

#include "TestMain.h"
#include "User.h"
#include "Views.h"
#include "frmInternetCliente.h"

using Angles = std::array<int, jointCount>;

namespace {

// Fills txtQ3, txtQ1, txtQ4 and txtQ2 in that order, so a form that recalculated only when txtQ4
// changed would miss the last angle.
void typePose(QWidget *window, const Angles &angles)
{
    for (const std::size_t joint : {2U, 0U, 3U, 1U})
        type(window, QString("txtQ%1").arg(joint + 1), QString::number(angles[joint]));
}

// Three empty read-outs come back as two blanks, which is what loadsBlank() compares with.
QString readOut(const QWidget *window)
{
    return textOf(window, "txtPosicionX") + ' ' + textOf(window, "txtPosicionY") + ' ' +
           textOf(window, "txtPosicionZ");
}

QImage view(const QWidget *window, const QString &name)
{
    QWidget *box = control(window, name);
    // Grabbing just the area inside the border makes pixel (0, 0) the origin of the drawing's own
    // coordinates.
    return box->grab(box->contentsRect()).toImage();
}

QColor colourAt(const QImage &view, int twipsPerUnit, QPointF units)
{
    // At 15 twips to the pixel and 35 to the unit, {14, 66.3} gives (32.67, 154.7), and int()
    // picks pixel (32, 154).
    const QPointF pixels = units * twipsPerUnit / 15;
    return view.pixelColor(int(pixels.x()), int(pixels.y()));
}

} // namespace

class ArmTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after each test function and data row, failed ones too, so a locale set in
    // one does not reach the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void loadsBlank()
    {
        frmInternetCliente window;
        window.show();
        QCOMPARE(readOut(&window), "  ");
        QVERIFY(isBlank(view(&window, "picLateral")));
        QVERIFY(isBlank(view(&window, "picSuperior")));

        click(&window, "cmdQ1Mas");
        // This is the pose 0, 0, 0, -90 turned by one step of 2 degrees: 21.125 * cos 2° = 21.112
        // and 21.125 * sin 2° = 0.737.
        QCOMPARE(readOut(&window), "21.112 00.737 09.750");
    }

    void readsOutThePose_data()
    {
        QTest::addColumn<Angles>("angles");
        QTest::addColumn<QString>("expected");
        QTest::newRow("help pictures") << Angles{18, -18, -38, -52} << "15.754 05.119 20.958";
        QTest::newRow("bent") << Angles{30, 45, -60, -90} << "15.654 09.038 06.524";
        QTest::newRow("behind") << Angles{200, -40, 60, -30} << "-14.936 -05.436 09.379";
        QTest::newRow("no negative zero") << Angles{0, 0, 0, -90} << "21.125 00.000 09.750";
        QTest::newRow("straight up") << Angles{0, -90, 0, -90} << "00.000 00.000 30.875";
        // A hundred turns with 3.1416 for pi end about 0.00147 radians too far, and 0.00147 *
        // 21.125 = 0.031 in Y.
        QTest::newRow("3.1416 adds up") << Angles{36000, 0, 0, -90} << "21.125 00.031 09.750";
    }

    void readsOutThePose()
    {
        QFETCH(Angles, angles);
        frmInternetCliente window;
        typePose(&window, angles);
        QTEST(readOut(&window), "expected");
    }

    void usesTheSystemsDecimalSign()
    {
        QLocale::setDefault(QLocale("es_ES"));
        frmInternetCliente window;
        // The same pose as the row "behind", so the decimal sign is all that differs.
        typePose(&window, {200, -40, 60, -30});
        QCOMPARE(readOut(&window), "-14,936 -05,436 09,379");
    }

    void placesTheViewPoints_data()
    {
        QTest::addColumn<Angles>("angles");
        QTest::addColumn<QString>("side");
        QTest::addColumn<QString>("top");
        QTest::newRow("help pictures")
            << Angles{18, -18, -38, -52}
            << "5,35 5,67.821 13.141,65.04 17.927,57.579 17.927,57.579 20.754,56.613"
            << "34.625,23.625 50.379,18.506";
        // Turned half round, the arm runs left from x = 5: 5 - 9 = -4, -4 - 9 = -13 and -13 -
        // 3.125 = -16.125. From above it reaches from the centre to 34.625 - 21.125 = 13.5. Points
        // outside the picture are kept, not clamped.
        QTest::newRow("out at the left")
            << Angles{180, 0, 0, -90}
            << "5,35 5,67.821 -4,67.821 -13,67.821 -13,67.821 -16.125,67.821"
            << "34.625,23.625 13.5,23.625";
        // Pointing straight down, y grows by 9, 9 and 3.125 to 88.946, past the height of 77.571.
        // Seen from above the arm has no length, so both ends coincide.
        QTest::newRow("out at the bottom")
            << Angles{0, 90, 0, -90} << "5,35 5,67.821 5,76.821 5,85.821 5,85.821 5,88.946"
            << "34.625,23.625 34.625,23.625";
    }

    void placesTheViewPoints()
    {
        QFETCH(Angles, angles);
        Frames A{};
        // The tool frame has no typed angle, so `angles` is not read for it.
        for (std::size_t frame = 0; frame < frameCount; ++frame)
            A[frame] = frameTransform(frame, frame == toolFrame ? 0 : angles[frame]);
        const auto text = [](ViewPoint point) {
            return QString("%1,%2")
                .arg(std::round(point.x * 1e3) / 1e3)
                .arg(std::round(point.y * 1e3) / 1e3);
        };

        const auto links = sideView(chain(A), 77.57143F);
        QString side = text(links.front().from);
        for (const ViewLine &link : links)
            side += ' ' + text(link.to);
        QTEST(side, "side");

        const ViewLine reach = topView(chain(A), 69.25F, 47.25F);
        QTEST(text(reach.from) + ' ' + text(reach.to), "top");
    }

    void drawsRedJointsUnderBlackLinks()
    {
        frmInternetCliente window;
        window.show();
        typePose(&window, {0, 0, 0, -90});
        const QImage side = view(&window, "picLateral");
        QCOMPARE(colourAt(side, 35, {5, 36}), Qt::black);      // base line
        QCOMPARE(colourAt(side, 35, {5, 32}), Qt::white);      // above its start
        QCOMPARE(colourAt(side, 35, {14, 67.8}), Qt::black);   // link over the elbow
        QCOMPARE(colourAt(side, 35, {14, 66.3}), Qt::red);     // the elbow's disc
        QCOMPARE(colourAt(side, 35, {14, 65.3}), Qt::black);   // its outline
        QCOMPARE(colourAt(side, 35, {26.7, 67.8}), Qt::black); // the hand sticks out of the wrist
        QCOMPARE(colourAt(view(&window, "picSuperior"), 60, {55, 23.6}), Qt::black);

        // The second pose must replace the first and still be there after minimizing. The hand's
        // old place at {26.7, 67.8} has to be white again, as has {55, 23.6}, which lay on the old
        // reach up to x = 55.75; the new ends have to be black.
        typePose(&window, {18, -18, -38, -52});
        window.showMinimized();
        window.showNormal();
        QCOMPARE(colourAt(view(&window, "picLateral"), 35, {26.7, 67.8}), Qt::white);
        QCOMPARE(colourAt(view(&window, "picLateral"), 35, {20.75, 56.6}), Qt::black);
        QCOMPARE(colourAt(view(&window, "picSuperior"), 60, {55, 23.6}), Qt::white);
        QCOMPARE(colourAt(view(&window, "picSuperior"), 60, {50.4, 18.5}), Qt::black);
    }

    void steps_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("minus");
        const auto row = [](const char *before, const char *plus, const char *minus) {
            QTest::addRow("'%s'", before) << before << plus << minus;
        };
        row("007", "9", "5");
        // A step is 2. Going up past 360 or down past -360 gives 0, so 359 becomes 0 and not 361,
        // while stepping from 500 back towards the range just gives 498.
        row("358", "360", "356");
        row("359", "0", "357");
        row("-358", "-356", "-360");
        row("-359", "-357", "0");
        row("500", "0", "498");
        row("-500", "-498", "0");
        // 32766 + 2 and -32767 - 2 do not fit in 16 bits, so the text stays as it is. The rows
        // after these cannot be read as a 16-bit number at all and stay untouched in both
        // directions.
        row("32766", "32766", "32764");
        row("-32767", "-32765", "-32767");
        row("32768", "32768", "32768");
        row("-", "-", "-");
        row("", "", "");
    }

    void steps()
    {
        QFETCH(QString, before);
        frmInternetCliente window;
        type(&window, "txtQ3", before);
        click(&window, "cmdQ3Mas");
        QTEST(textOf(&window, "txtQ3"), "plus");
        // Typed again, because the click before has changed the field.
        type(&window, "txtQ3", before);
        click(&window, "cmdQ3Menos");
        QTEST(textOf(&window, "txtQ3"), "minus");
    }
};

int main(int argc, char *argv[])
{
    return runTest<ArmTest>(argc, argv);
}

#include "ArmTest.moc"
