#pragma once
// The support window: a word of thanks to those who help the game along, and the club's support
// details when its server names any.

#include "infowindow.h"

#include <QList>

class QLineEdit;

namespace varko {

class TFormThank : public InfoWindow {
    Q_OBJECT
  public:
    // A detail: the payment service's name and what to pay to. Up to four rows; rows without a
    // detail are hidden.
    using Detail = std::pair<QString, QString>;
    TFormThank(const WordTable& words, const FontRoles& fonts, QWidget* parent = nullptr,
               const QList<Detail>& details = {});

    inline static constexpr int kDetailRows = 4;
    // The value fields, shown or not.
    QList<QLineEdit*> detailFields() const { return m_fields; }

  private:
    QList<QLineEdit*> m_fields;
};

} // namespace varko
