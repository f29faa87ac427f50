#pragma once
// The list of font families on the options window's fonts page. A family too long for the list
// shows shortened with "…" and names itself whole in its tooltip; the list asks for the width of
// the longest name up to a limit, so that most names show whole.

#include <QListWidget>

namespace varko {

class FontFaceList : public QListWidget {
    Q_OBJECT
  public:
    // The widest the list asks to be for its names.
    static constexpr int kWidestPreferred = 340;

    explicit FontFaceList(QWidget* parent = nullptr);

    void setFamilies(const QStringList& families);
    // Puts a family first (a stored face that is not installed) unless the list has it.
    QListWidgetItem* itemOf(const QString& family, bool addWhenMissing);
    static QString Family(const QListWidgetItem* item);
    QString currentFamily() const { return Family(currentItem()); }

    QSize sizeHint() const override;

  signals:
    void familyChosen(const QString& family);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QListWidgetItem* newItem(const QString& family);
    void shorten(QListWidgetItem* item) const;
    void shortenAll();
    int textRoom() const;
};

} // namespace varko
