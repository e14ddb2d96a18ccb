/*
 * Records lines and discs as pixel shapes and replays them in order on each repaint, so later ones
 * cover earlier ones. Units are converted once, with the scale and size at the time of the call; a
 * later resize does not move what is already drawn.
 */
#include "PictureBox.h"

#include <QPaintEvent>
#include <QPainter>

#include <utility>

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::Cls()
{
    m_shapes.clear();
    // Takes the area and empties the record in one step, so the next drawing starts from nothing.
    update(std::exchange(m_drawnArea, {}));
}

void PictureBox::Line(QPointF from, QPointF to)
{
    const QLineF line = unitsToPixels().map(QLineF(from, to));
    // A line drawn leftwards or upwards would give a negative size, which the margins in add()
    // would shrink instead of widen.
    add(line, QRectF(line.p1(), line.p2()).normalized());
}

void PictureBox::Circle(QPointF centre, double radius)
{
    const QPointF corner(radius, radius);
    const QRectF bounds = unitsToPixels().mapRect(QRectF(centre - corner, centre + corner));
    add(Disc{bounds, m_fillColor}, bounds);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!contentsRect().contains(event->rect()))
        drawFrame(&painter);
    painter.setClipRect(contentsRect());
    painter.setRenderHint(QPainter::Antialiasing);

    for (const Shape &shape : m_shapes) {
        if (const auto *disc = std::get_if<Disc>(&shape)) {
            // The fill covers the inner half of the outline, or a thick pen would blacken a small
            // disc altogether.
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            // With a width of 4 the black disc reaches 2 pixels past the bounds, and the fill
            // leaves that ring visible.
            painter.drawEllipse(disc->bounds + (QMarginsF() + m_drawWidth / 2.0));
            painter.setBrush(disc->fill);
            painter.drawEllipse(disc->bounds);
        } else {
            painter.setPen(QPen(Qt::black, m_drawWidth, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(std::get<QLineF>(shape));
        }
    }
}

QTransform PictureBox::unitsToPixels() const
{
    const QRectF area = contentsRect();
    // Points are scaled first and then moved past the border: 600 pixels for 40 units put unit 2
    // at 30 pixels from the inner edge.
    return QTransform::fromTranslate(area.left(), area.top())
        .scale(area.width() / m_scaleWidth, area.height() / m_scaleHeight);
}

void PictureBox::add(const Shape &shape, const QRectF &bounds)
{
    m_shapes.push_back(shape);
    // The full pen width is more than the half that sticks out, which leaves room for smoothed
    // edges.
    m_drawnArea |= (bounds + (QMarginsF() + m_drawWidth)).toAlignedRect();
    update(m_drawnArea);
}
