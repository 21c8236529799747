#include "portrait_store.h"

#include "ui_resources.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ardentide::ui {

PortraitStore::PortraitStore() {
    EnsureResources();
}

const QPixmap& PortraitStore::Picture(Portrait portrait) const {
    const auto i = static_cast<std::size_t>(portrait);
    if (!read_[i]) {
        read_[i] = true;
        pictures_[i].load(ResourcePath(portrait));
    }
    return pictures_[i];
}

QString PortraitStore::ResourcePath(Portrait portrait) {
    const std::string_view name = PortraitName(portrait);
    return QStringLiteral(":/portraits/%1.bmp")
        .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

QPixmap CrispPicture(const QPixmap& picture, QSize size) {
    if (picture.isNull() || picture.size() == size)
        return picture;
    const int times =
        std::max(2, static_cast<int>(std::ceil(std::max(qreal(size.width()) / picture.width(),
                                                        qreal(size.height()) / picture.height()))));
    const QPixmap enlarged =
        picture.scaled(picture.size() * times, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return enlarged.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void PortraitView::paintEvent(QPaintEvent* event) {
    const QPixmap shown = pixmap();
    if (shown.isNull() || shown.size() == size()) {
        QLabel::paintEvent(event);
        return;
    }
    if (drawnFrom_ != shown.cacheKey() || drawnAt_ != size()) {
        drawn_ = CrispPicture(shown, size());
        drawnFrom_ = shown.cacheKey();
        drawnAt_ = size();
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, drawn_);
}

} // namespace ardentide::ui
