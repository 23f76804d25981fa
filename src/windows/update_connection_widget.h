// The start-up window's connection panel during a live update: "Verbinde mit ..." with the three pictures
// that take turns every 400 ms, and the download's progress bar with its percent.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "online/progress_bar.h"

class QLabel;
class QTimer;

namespace velmora {

class UpdateProgressWidget : public QWidget {
    Q_OBJECT
public:
    explicit UpdateProgressWidget(QWidget* parent = nullptr);
    void Show(int64_t received, int64_t total);
    const ProgressBar& Bar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProgressBar bar_;
};

class UpdateConnectionWidget : public QWidget {
    Q_OBJECT
public:
    explicit UpdateConnectionWidget(QWidget* parent = nullptr);
    void ShowConnect(const std::string& text);
    void ShowProgress(int64_t received, int64_t total) { picprogress_->Show(received, total); }
    void StartAnimation();
    void StopAnimation();

private:
    void NextPicture();

    QLabel* lblConnect_ = nullptr;
    std::array<QLabel*, 3> picConnect_{};
    UpdateProgressWidget* picprogress_ = nullptr;
    QTimer* tmrUpdate_ = nullptr;
    int shown_ = 0;
    int step_ = 1;
};

} // namespace velmora
