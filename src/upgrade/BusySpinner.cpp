/*
 * A timer started in the constructor advances a step counter every 80 ms and asks for a repaint;
 * each paint draws twelve dots on a ring, with the dot at the current step opaque and the others
 * fading behind it.
 */
#include "BusySpinner.h"

#include <QPainter>
#include <QTimer>

namespace {
constexpr int kDots = 12;
constexpr int kStepMs = 80;
} // namespace

BusySpinner::BusySpinner(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setFixedSize(56, 56);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % kDots;
        update();
    });
    m_timer->start(kStepMs);
}

void BusySpinner::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    // For the fixed 56 by 56 size this gives 22, which leaves room inside the widget for dots of
    // radius 4.
    const qreal radius = qMin(width(), height()) / 2.0 - 6;
    for (int i = 0; i < kDots; ++i) {
        // The dot at the current step is darkest; the trail fades behind it.
        const int age = (m_step - i + kDots) % kDots;
        QColor color(0x1e, 0x6f, 0xd9);
        color.setAlphaF(1.0 - age / qreal(kDots));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.save();
        painter.rotate(360.0 * i / kDots);
        painter.drawEllipse(QPointF(0, -radius), 4, 4);
        painter.restore();
    }
}
