#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace platform::db {
class DataSource;
}

namespace platform::ui {
class DBEdit;
class DBDateEdit;
}  // namespace platform::ui

namespace Ui {
class PaginaLucrosPerdas;
}

// Page "Lucros e Perdas" of a title receivable's detail: the date, index and
// value of the title's exchange profit or loss, edited on the title's row.
class PaginaLucrosPerdas : public QWidget {
public:
    // Lays itself out inside the window's page `aba`, its fields bound to the
    // title's `fonte`; `saidaIndice` runs on leaving the index.
    PaginaLucrosPerdas(QWidget& aba, platform::db::DataSource& fonte, std::function<void()> saidaIndice);
    ~PaginaLucrosPerdas() override;

    platform::ui::DBDateEdit* edDataLucroPerda = nullptr;
    platform::ui::DBEdit* edIndiceLucroPerda = nullptr;
    platform::ui::DBEdit* edValorLucroPerda = nullptr;

private:
    std::unique_ptr<Ui::PaginaLucrosPerdas> ui_;
};
