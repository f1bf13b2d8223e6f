#pragma once

#include <QHeaderView>

// Table header whose first section holds a tri-state check box ("tick all on
// this page"). A press on it, Space while the header has focus, or the
// accessibility Toggle action steps unchecked -> checked -> partly checked
// -> unchecked and emits checkBoxClicked.
class CheckBoxHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit CheckBoxHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

    Qt::CheckState checkState() const { return m_state; }
    // Shows the rows' tick state; emits nothing.
    void setCheckState(Qt::CheckState state);
    // What a press on the check box does.
    void stepCheckState();

    static void installAccessibility();

signals:
    void checkBoxClicked(Qt::CheckState state);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRect checkBoxRect() const;
    void setHovered(bool hovered);

    Qt::CheckState m_state = Qt::Unchecked;
    bool m_hovered = false;
};
