#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class QMenu;

namespace platform::db {
class Query;
}
namespace platform::ui {
class DBGrid;
}

namespace korva {

// Ordering and filtering of a grid whose rows the user marks (a cached
// query whose marks are never written): both work on the rows the query
// holds, never by reading it again, so the marks stay. A title click orders
// by that column, a second click on the same column the other way round;
// the title's context menu keeps only the rows that show one of the
// column's values. The query's First/Next then walk the rows as the grid
// shows them, and reopening the query keeps the order and the filters.
class OrdemFiltroGrade : public QObject {
public:
    OrdemFiltroGrade(platform::ui::DBGrid& Grade, platform::db::Query& Dados);

    // What a title click does.
    void OrdenaPelaColuna(const QString& Campo);
    void Ordena(const QString& Campo, bool Decrescente);
    const QString& CampoDaOrdem() const { return campoOrdem_; }
    bool Decrescente() const { return decrescente_; }

    // Only the rows whose Campo reads Valor as the grid shows it; an empty
    // Valor drops the column's filter. Filters of several columns add up.
    void Filtra(const QString& Campo, const QString& Valor);
    void LimpaFiltros();
    QString FiltroDaColuna(const QString& Campo) const;

    // The texts the column shows over the rows now shown, once each, sorted.
    QStringList ValoresDaColuna(const QString& Campo) const;
    // The title's menu of a column: "(Todos)", its values, "Limpar filtros".
    // Owned by the caller.
    QMenu* MenuDaColuna(int Coluna);

private:
    void AplicaFiltros();
    void MostraTitulos();
    void TituloClicado(int Coluna);

    platform::ui::DBGrid& grade_;
    platform::db::Query& dados_;
    QString campoOrdem_;
    bool decrescente_ = false;
    QList<QPair<QString, QString>> filtros_;
    // The titles as the window set them (the marks are added to them).
    QStringList titulos_;
};

}  // namespace korva
