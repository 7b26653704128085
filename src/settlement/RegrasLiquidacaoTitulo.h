#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// The rules of gathering titles receivable to settle, apart from the window.
namespace korva::liquidacao {

// The criteria by which titles are gathered, in the order of the combo.
enum class Criterio {
    Chave = 0,
    NumeroTitulo = 1,
    Cliente = 2,
    Periodo = 3,
    CodigoBarras = 4,
    Representante = 5,
    OrdemVenda = 6,
    ReferenciaFrigorifico = 7,
    ReferenciaCliente = 8,
    Convenio = 9,
};

// The combo's items; "Convênio" only when the company has point-of-sale
// parameters.
QStringList ItensCriterio(bool comConvenio);

// Which filter controls a criterion shows and which optional blocks of the
// list's statement it switches on.
struct ControlesCriterio {
    bool chave = false;      // numeric key edit
    bool texto = false;      // text edit
    bool codigo = false;     // code edit with its lookup and name
    bool datas = false;      // initial and final due dates
    bool mes = false;        // due month (0 = every month)
    bool executar = false;   // the run button
    QString rotuloData;      // caption beside the dates or the month
    QStringList blocos;      // CHAVE, CLIENTE, REPRESENTANTE, CONVENIO, VENCIMENTO
};
ControlesCriterio ControlesDoCriterio(Criterio criterio);

// Key-like criteria gather titles one by one into the key lists.
bool CriterioPorChave(Criterio criterio);

// "Data Inicial não pode ser maior que Data Final !" when the period runs
// backwards; equal dates are a period of one day.
std::optional<QString> RecusaPeriodo(const QDate& inicial, const QDate& final_);

// First and last day of month `mes` (1..12) of the base date's year.
std::pair<QDate, QDate> FaixaDoMes(int mes, const QDate& dataBase);

// The bank of a bar code: its first three characters, 0 when they are not a number.
int BancoDoCodigoBarras(const QString& codigo);

// The title's number inside the trimmed bar code, from the bank's 1-based
// position and length; the whole code when the bank has no cut or the code
// is too short to hold it.
QString CorteCodigoBarras(const QString& codigo, std::optional<int> posicao, std::optional<int> tamanho);

// A title marked for settlement, as far as the checks before the detail window need it.
struct TituloMarcado {
    qint64 chave = 0;
    QString numero;
    QString cgcCliente;
    qint64 codigoIndice = 0;
};

// In country "5860" the titles settled together belong to one client (the
// CGC of the first title that has one) and to one index (the first title's).
std::optional<QString> RecusaPais5860(const std::vector<TituloMarcado>& titulos);

QString MensagemChaveInexistente();
QString MensagemTextoInexistente();
QString MensagemNaoAutorizado(const QString& numeroTitulo);
QString MensagemBaixaPendente(qint64 chave);
QString MensagemViagemAberta(const QString& numeroTitulo, const QString& romaneio);
QString MensagemSemSelecao();

// The caption of a total: "Valor Total Aberto (R$) "; a currency without a
// symbol gives the caption alone.
QString TextoTotalAberto(const QString& cifra);

}  // namespace korva::liquidacao
