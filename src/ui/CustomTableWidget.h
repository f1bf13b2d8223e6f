#pragma once

#include <QTableWidget>

class CustomToolTipView;

// The printer table. Over a model cell it shows the model's series in a
// tool tip of its own instead of the platform one.
class CustomTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit CustomTableWidget(QWidget* parent = nullptr);

    CustomToolTipView* toolTipView() const { return m_toolTip; }

public slots:
    // While the mouse is inside the tool tip it stays open.
    void setMouseInViewState(bool bInView);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CustomToolTipView* m_toolTip;
    bool m_mouseInToolTip = false;
};
