#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace platform::db {
class Query;
}

// What the criterion of the payment window decides without the window: the
// optional block of the list's statement, which value controls it shows,
// and the values every search binds.
namespace korva::pagamento {

// Criteria of ComboBox1, by index.
enum Criterio {
    CriterioChave = 0,
    CriterioNumeroTitulo = 1,
    CriterioFornecedor = 2,
    CriterioPeriodo = 3,
    CriterioCodigoBarras = 4,
    CriterioRemessa = 5,
    CriterioRetencao = 6,
    CriterioOrdemVenda = 7,
    CriterioReferenciaFrigorifico = 8,
    CriterioReferenciaCliente = 9,
};

// The ten captions in index order.
QStringList TextosCriterios();

// Criteria whose typed text names titles (Edit4).
bool CriterioDeTexto(int criterio);

// The block the criterion switches on; empty for the remittance (which
// filters through SEQUENCIAL_PAGAMENTO). No criterion (-1) is the period.
QString BlocoDoCriterio(int criterio);

// Every optional block off, then the criterion's and, with a commitment
// group above 0, GRUPOEMPENHO on.
void AtivaBlocosTitulos(platform::db::Query& query, int criterio, qint64 grupoEmpenho);

// The value controls a criterion shows; the others are hidden.
struct ControlesCriterio {
    bool chave = false;         // Edit1
    bool texto = false;         // Edit4
    bool fornecedor = false;    // Edit3, b_fornecedor
    bool remessa = false;       // edtRemessaPagto, B_RemessaPagto
    bool nomeFornecedor = false;// Label2
    bool periodo = false;       // DateEdit1, DateEdit2
    bool executa = false;       // b_executa
};
ControlesCriterio ControlesDoCriterio(int criterio);

// Why "Executar" lists nothing with a criterion whose titles are listed as
// their value is typed (the key, a title's text); none for the others.
QString MotivoExecucaoSemLista(int criterio);

// The values a search binds on the list and its auxiliary query.
struct ParametrosListagem {
    qint64 empresa = 0;
    qint64 local = 0;
    QDate dataBase;
    qint64 fornecedor = 0;
    QString chave = QStringLiteral("N");
    QString vencimento = QStringLiteral("N");
    QDate inicial;
    QDate final_;
    qint64 sequencialPagamento = 0;
    QString codigoRetencao = QStringLiteral("0");
    int utilizaEmpresaLocalCC = 0;
    qint64 grupoEmpenho = 0;
    // Only where the query takes them (the list; the auxiliary query once it
    // carries the list's statement).
    bool comIndiceUsuario = true;
    qint64 codigoIndice = 0;
    QString usuario;
};

// Binds the values on the parameters the query has; the currency and the
// user only with comIndiceUsuario.
void DefineParametros(platform::db::Query& query, const ParametrosListagem& parametros);

}  // namespace korva::pagamento
