#pragma once

#include <QFrame>

#include <variant>
#include <vector>

/// A bordered drawing surface that keeps what is drawn on it. Coordinates are in user units: the
/// area inside the border is ScaleWidth by ScaleHeight, from its top-left corner, y downwards.
class PictureBox : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(float ScaleWidth MEMBER m_scaleWidth)
    Q_PROPERTY(float ScaleHeight MEMBER m_scaleHeight)
    /// The width of the black pen, in pixels.
    Q_PROPERTY(int DrawWidth MEMBER m_drawWidth)
    /// What the circles drawn from now on are filled with.
    Q_PROPERTY(QColor FillColor MEMBER m_fillColor)

public:
    explicit PictureBox(QWidget *parent = nullptr);

    float ScaleWidth() const { return m_scaleWidth; }
    float ScaleHeight() const { return m_scaleHeight; }

    void Cls();
    void Line(QPointF from, QPointF to);
    void Circle(QPointF centre, double radius);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Disc {
        QRectF bounds;
        QColor fill;
    };
    using Shape = std::variant<QLineF, Disc>; // in pixels

    QTransform unitsToPixels() const;
    void add(const Shape &shape, const QRectF &bounds);

    float m_scaleWidth = 1;
    float m_scaleHeight = 1;
    int m_drawWidth = 1;
    QColor m_fillColor = Qt::black;
    std::vector<Shape> m_shapes;
    QRect m_drawnArea; // all that a Cls has to repaint
};
