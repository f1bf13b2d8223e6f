/*
 * A frameless, translucent tool-tip window that paints a dark rounded box with a point at its
 * bottom and sizes itself to a wrapped plain-text label. setText turns its rich-text input into
 * plain text, measures it at no more than 220 pixels wide, and fixes the window size from that.
 * Mouse enter and leave events are passed on through a signal.
 */
#include "CustomToolTipView.h"

#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>

namespace {
const int kTextWidth = 220;
}

CustomToolTipView::CustomToolTipView(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName("customToolTip");
    setAttribute(Qt::WA_TranslucentBackground);
    resize(220, 58);
    m_label = new QLabel(this);
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setStyleSheet("color: #FFFFFF; font-size: 14px;");
    m_label->move(8, 6);
}

void CustomToolTipView::setText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    // Entities come back as characters: "&lt;b&gt;" becomes "<b>", which the plain-text label then
    // shows as written.
    const QString plain = document.toPlainText();
    m_label->setText(plain);
    m_label->ensurePolished();
    const QRect measured =
        m_label->fontMetrics().boundingRect(QRect(0, 0, kTextWidth, 10000), Qt::TextWordWrap | Qt::AlignLeft, plain);
    m_label->setGeometry(8, 6, measured.width(), measured.height());
    // This leaves 8 pixels on either side, 6 above and 12 below; 6 of the lower 12 hold the point
    // painted under the box.
    setFixedSize(measured.width() + 16, measured.height() + 18);
    setAccessibleName(plain);
}

QString CustomToolTipView::text() const
{
    return m_label->text();
}

void CustomToolTipView::enterEvent(QEvent* event)
{
    qDebug() << "CustomToolTipView enter!!!!!!";
    emit mouseInViewChange(true);
    QWidget::enterEvent(event);
}

void CustomToolTipView::leaveEvent(QEvent* event)
{
    qDebug() << "CustomToolTipView leave!!!!!!";
    emit mouseInViewChange(false);
    QWidget::leaveEvent(event);
}

void CustomToolTipView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The box stops 6 pixels above the bottom edge, leaving that strip for the point.
    path.addRoundedRect(QRectF(rect()).adjusted(0, 0, 0, -6), 6, 6);
    // A small point at the bottom left, towards the cell.
    path.moveTo(10, height() - 6);
    path.lineTo(15, height());
    path.lineTo(20, height() - 6);
    painter.fillPath(path, QColor(39, 39, 39, 230));
}
