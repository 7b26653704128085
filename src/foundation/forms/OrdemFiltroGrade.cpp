/*
 * Orders and filters a grid through the query behind it, without reading the rows from the
 * database again. A title click goes through TituloClicado and OrdenaPelaColuna to Ordena; the
 * title's context menu calls Filtra or LimpaFiltros, which both hand over to AplicaFiltros. Both
 * paths end in MostraTitulos, which rebuilds the captions from the current order and filters.
 * Field names are compared ignoring case, while filter values must match the displayed text
 * exactly.
 */
#include "src/foundation/forms/OrdemFiltroGrade.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/FieldText.h"

#include <QCollator>
#include <QHeaderView>
#include <QMenu>
#include <QSet>

#include <algorithm>
#include <memory>

namespace korva {

namespace {

const QString kTodos = QStringLiteral("(Todos)");
const QString kLimpar = QStringLiteral("Limpar filtros");

}  // namespace

OrdemFiltroGrade::OrdemFiltroGrade(platform::ui::DBGrid& Grade, platform::db::Query& Dados)
    : QObject(&Grade), grade_(Grade), dados_(Dados)
{
    // Taken before any mark is added, index for index with the columns. A caption set on the grid
    // later is overwritten the next time MostraTitulos runs.
    for (int i = 0; i < grade_.Columns().Count(); ++i)
        titulos_ << grade_.Columns()[i]->Title().Caption();
    grade_.OnTitleClick = [this](platform::ui::GridColumn& coluna) { TituloClicado(coluna.Index()); };
    QHeaderView* titulo = grade_.horizontalHeader();
    titulo->setSectionsClickable(true);
    titulo->setContextMenuPolicy(Qt::CustomContextMenu);
    platform::ui::On(titulo, &QWidget::customContextMenuRequested, [this, titulo](const QPoint& onde) {
        const int coluna = titulo->logicalIndexAt(onde);
        // logicalIndexAt gives -1 when the click falls where there is no column.
        if (coluna < 0)
            return;
        // The menu is also a child of the grid, so without this pointer each right click would
        // leave one behind until the grid is destroyed. exec blocks, so the chosen action has
        // already run when the menu is freed.
        std::unique_ptr<QMenu> menu(MenuDaColuna(coluna));
        if (menu)
            menu->exec(titulo->mapToGlobal(onde));
    });
}

void OrdemFiltroGrade::TituloClicado(int Coluna)
{
    if (Coluna < 0 || Coluna >= grade_.Columns().Count())
        return;
    OrdenaPelaColuna(grade_.Columns()[Coluna]->FieldName());
}

void OrdemFiltroGrade::OrdenaPelaColuna(const QString& Campo)
{
    if (Campo.isEmpty())
        return;
    // Descending only when this column is already the ascending order. Clicks on NOME, NOME, NOME
    // give ascending, descending, ascending; a click on another column starts ascending again.
    Ordena(Campo, Campo.compare(campoOrdem_, Qt::CaseInsensitive) == 0 && !decrescente_);
}

void OrdemFiltroGrade::Ordena(const QString& Campo, bool Decrescente)
{
    campoOrdem_ = Campo;
    decrescente_ = Decrescente;
    // The direction travels as a suffix of the field name: NOME ascending is "NOME", descending
    // "NOME:D". An empty Campo clears the order.
    dados_.SetIndexFieldNames(Campo.isEmpty() ? QString() : Campo + (Decrescente ? QStringLiteral(":D") : QString()));
    if (dados_.Active())
        dados_.First();
    MostraTitulos();
}

void OrdemFiltroGrade::Filtra(const QString& Campo, const QString& Valor)
{
    const auto igual = [&Campo](const QPair<QString, QString>& f) {
        return f.first.compare(Campo, Qt::CaseInsensitive) == 0;
    };
    // Dropping the old entry first keeps at most one filter per column, so a new value replaces
    // the former one instead of adding a condition no row could meet.
    filtros_.erase(std::remove_if(filtros_.begin(), filtros_.end(), igual), filtros_.end());
    if (!Valor.isEmpty())
        filtros_.append({Campo, Valor});
    AplicaFiltros();
}

void OrdemFiltroGrade::LimpaFiltros()
{
    filtros_.clear();
    AplicaFiltros();
}

QString OrdemFiltroGrade::FiltroDaColuna(const QString& Campo) const
{
    for (const auto& [campo, valor] : filtros_)
        if (campo.compare(Campo, Qt::CaseInsensitive) == 0)
            return valor;
    return {};
}

void OrdemFiltroGrade::AplicaFiltros()
{
    if (filtros_.isEmpty()) {
        dados_.OnFilterRecord = nullptr;
        dados_.SetFiltered(false);
    } else {
        // The handler holds its own copy, so later changes to filtros_ reach the query only
        // through another call of this method.
        const auto filtros = filtros_;
        dados_.OnFilterRecord = [filtros](platform::db::DataSet& ds, bool& aceita) {
            for (const auto& [campo, valor] : filtros) {
                const platform::db::Field* f = ds.FindField(campo);
                // A row must pass the filter of every column listed; a filter whose field the data
                // set does not have is skipped.
                if (f && platform::ui::DisplayText(*f) != valor) {
                    aceita = false;
                    return;
                }
            }
        };
        // Set again, so the rows are sifted by the new values.
        dados_.SetFiltered(false);
        dados_.SetFiltered(true);
    }
    MostraTitulos();
}

QStringList OrdemFiltroGrade::ValoresDaColuna(const QString& Campo) const
{
    QStringList valores;
    if (!dados_.Active())
        return valores;
    const platform::db::Field* f = dados_.FindField(Campo);
    if (!f)
        return valores;
    QSet<QString> vistos;
    // Record numbers start at 1, so the last one equals RecordCount.
    for (int linha = 1; linha <= dados_.RecordCount(); ++linha) {
        const QString texto = platform::ui::DisplayText(*f, dados_.RecordValue(linha, *f));
        if (!vistos.contains(texto)) {
            vistos.insert(texto);
            valores << texto;
        }
    }
    QCollator ordem{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    // Digits compare as numbers: "Item 2" comes before "Item 10".
    ordem.setNumericMode(true);
    std::sort(valores.begin(), valores.end(), [&ordem](const QString& a, const QString& b) { return ordem(a, b); });
    return valores;
}

QMenu* OrdemFiltroGrade::MenuDaColuna(int Coluna)
{
    if (Coluna < 0 || Coluna >= grade_.Columns().Count())
        return nullptr;
    const QString campo = grade_.Columns()[Coluna]->FieldName();
    if (campo.isEmpty())
        return nullptr;
    auto* menu = new QMenu(&grade_);
    menu->setObjectName(QStringLiteral("MenuFiltro_") + campo);
    const QString atual = FiltroDaColuna(campo);
    QAction* todos = menu->addAction(kTodos);
    todos->setCheckable(true);
    todos->setChecked(atual.isEmpty());
    platform::ui::On(todos, &QAction::triggered, [this, campo] { Filtra(campo, QString()); });
    for (const QString& valor : ValoresDaColuna(campo)) {
        // An empty cell cannot be told apart from "no filter": not offered.
        if (valor.isEmpty())
            continue;
        QAction* a = menu->addAction(valor);
        a->setCheckable(true);
        a->setChecked(valor == atual);
        // campo and valor are captured by value because the action fires after this method has
        // returned.
        platform::ui::On(a, &QAction::triggered, [this, campo, valor] { Filtra(campo, valor); });
    }
    menu->addSeparator();
    QAction* limpar = menu->addAction(kLimpar);
    limpar->setEnabled(!filtros_.isEmpty());
    platform::ui::On(limpar, &QAction::triggered, [this] { LimpaFiltros(); });
    return menu;
}

void OrdemFiltroGrade::MostraTitulos()
{
    // Columns added after construction have no saved title and keep their caption.
    for (int i = 0; i < grade_.Columns().Count() && i < titulos_.size(); ++i) {
        platform::ui::GridColumn* coluna = grade_.Columns()[i];
        QString titulo = titulos_[i];
        if (!FiltroDaColuna(coluna->FieldName()).isEmpty())
            titulo += QStringLiteral(" (filtro)");
        if (coluna->FieldName().compare(campoOrdem_, Qt::CaseInsensitive) == 0)
            titulo += decrescente_ ? QStringLiteral(" ▼") : QStringLiteral(" ▲");
        coluna->Title().SetCaption(titulo);
    }
}

}  // namespace korva
