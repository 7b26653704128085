#pragma once

#include "platform/db/Param.h"
#include "src/foundation/core/NomesSql.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

#include <memory>

// Single values and small row sets read from the library's shared connection
// ("Data_Base"). Each routine runs one statement on a query of its own and
// keeps nothing between calls; database errors reach the caller unless said
// otherwise. Null is an invalid QVariant.
namespace korva {

// Tabela[Campo] of the first row whose Chave equals Valor, with
// "AND (Condicao)" when Condicao is not empty; Null when there is no row.
// Valor is bound, never written into the SQL (a Null or empty Valor matches
// nothing). Condicao is SQL written by the program.
QVariant RetornaValorCampo(const NomesSql& Tabela, const NomesSql& Campo, const NomesSql& Chave,
                           const QString& Condicao, const QVariant& Valor);

// The same for a list of columns: one input-output parameter per column, in
// column order, named after it and typed as it; nullptr when there is no row.
std::unique_ptr<platform::db::ParamList> RetornaValoresCampos(const NomesSql& Tabela, const NomesSql& Campos,
                                                              const NomesSql& Chave, const QString& Condicao,
                                                              const QVariant& Valor);

// A column of KORVA.CONFIG_KORVA; Null when the table has no row.
QVariant RetornaConfig(const QString& Campo);

// The session's current company (an integer).
QVariant RetornaEmpresa();
// The session's database user, in upper case.
QString RetornaUsuario();
// The user's numeric id; 0 when the login has none.
int RetornaCodigoUsuario();
// The database server's clock.
QDateTime RetornaDataServidor();
// The next value of a sequence ("KORVA_FIN.SQ_X"); any failure raises
// "Sequence <name> não existe!".
qint64 RetornaSequencial(const QString& Sequence);

// The installation's name in upper case.
QString RetornaNomeInstalacao();
// The company's legal name in upper case; "<Todas>" for a code <= 0.
QString RetornaNomeEmpresa(qint64 CodigoEmpresa);
// The company's line of business; empty when there is no such company.
QString RetornaRamoAtividade(qint64 CodigoEmpresa);
// The current company's logo; a null image when there is none or it cannot be read.
QImage CarregaLogotipoEmpresa();

// The user's text for an error text raised by a server package; the text
// itself when the server has none.
QString RetornaMensagemPkg(const QString& Mensagem);

// Whether an integration whose name contains NomeApi (any case) has an
// address and the resource NomeRecurso enabled.
bool RecursoIntegracaoHabilitado(const QString& NomeApi, const QString& NomeRecurso);

// Every action of every window is allowed.
bool TemPermissao(const QString& Acao, const QString& Form);

}  // namespace korva
