#pragma once
// Hands each modal window that opens to a test's handler once, by polling, so that a test can
// answer the windows a flow of the main window opens one after the other.

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace varko::test {

class ModalWatcher {
  public:
    // Replaces the handler; the class names of the windows seen are kept in `seen`.
    void onModal(std::function<void(QWidget*)> handle) {
        m_handle = std::move(handle);
        m_last = nullptr;
        m_timer.setInterval(10);
        m_timer.disconnect();
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != m_last) {
                m_last = modal;
                seen << QString::fromLatin1(modal->metaObject()->className());
                m_handle(modal);
            }
            if (!modal)
                m_last = nullptr;
        });
        m_timer.start();
    }
    void setHandler(std::function<void(QWidget*)> handle) { m_handle = std::move(handle); }
    void stop() { m_timer.stop(); }

    QStringList seen;

  private:
    QTimer m_timer;
    std::function<void(QWidget*)> m_handle;
    QWidget* m_last = nullptr;
};

} // namespace varko::test
