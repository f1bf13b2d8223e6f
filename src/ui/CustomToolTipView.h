#pragma once

#include <QWidget>

class QLabel;

// The dark rounded tool tip over model names. Its text is rich text turned
// to plain text; the width stays within 220 pixels and long texts wrap.
class CustomToolTipView : public QWidget
{
    Q_OBJECT
public:
    explicit CustomToolTipView(QWidget* parent = nullptr);

    void setText(const QString& html);
    QString text() const;

signals:
    void mouseInViewChange(bool bInView);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_label;
};
