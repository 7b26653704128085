#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Why a title's last boleto attempt failed: the rows of
// korva_fin.titulo_receb_inconsistencia, written at once on the shared connection.
namespace korva::titulo_receber {

void InsereInconsistencia(qint64 sequencial_titulo_receber, const QString& msg);
// A title attempted again starts without its old messages.
void ApagaInconsistencias(qint64 sequencial_titulo_receber);

struct InconsistenciaTitulo {
    QString numeroTitulo;
    QString mensagem;
};
// The messages of the titles, in the order of the titles given and, within a
// title, as written.
QList<InconsistenciaTitulo> InconsistenciasDosTitulos(const QList<qint64>& titulos);

}  // namespace korva::titulo_receber
