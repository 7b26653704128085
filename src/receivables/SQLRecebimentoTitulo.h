#pragma once

#include "src/receivables/BaixasLiquidadas.h"

#include "src/receivables/RegrasRecebimentoTitulo.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// The statements of the settlement of titles receivable, on the shared
// connection, every value bound.
namespace korva::recebimento::sql_recebimento {

// Open titles of the pending list (korva_fin.v_titulo_receber_aberto) with the
// fine, interest and updated value at the base date, in the order given.
std::vector<TituloPendente> TitulosPendentes(const std::vector<qint64>& chaves, const QDate& dataBase);
// Numbers of the titles whose collection kind forbids the write-off type.
QStringList TitulosComTipoProibido(const std::vector<qint64>& chaves, qint64 codigoTipoBaixa);
// The company's financial parameters; none when it has no row.
std::optional<ParametrosRecebimento> Parametros(qint64 codigoEmpresa);
// The key of a ledger account by number, within the company or its branches;
// none for an empty or zero number or one not found.
std::optional<qint64> ChaveContaContabil(const QString& numero, qint64 codigoEmpresa);

// The session's work rows: emptied per run, one written per title.
void LimpaTrabalho();
void GravaLinhaTrabalho(const LinhaRecebimento& linha, qint64 codigoEmpresa);
// Many rows at once, each account number looked up once.
void GravaLinhasTrabalho(const std::vector<LinhaRecebimento>& linhas, qint64 codigoEmpresa);
// The work row of a title replaced by its confirmed values.
void AtualizaLinhaTrabalho(const LinhaRecebimento& linha, qint64 codigoEmpresa);
// The distinct customers of the work rows.
std::vector<qint64> ClientesDoTrabalho();
// The next post-dated cheque key (cheques of this run come after it).
qint64 ProximaSequenciaCheque();
// 1 when the user may cancel settlements.
bool PermiteCancelar();

// A write-off type the user may receive with: its description and TIPO.
struct TipoBaixa {
    QString descricao, tipo;
};
std::optional<TipoBaixa> TipoBaixaPermitido(qint64 codigoTipoBaixa);
// The companies the user may use, each shown "(NN) name", ordered by that
// text; with `todas` first the row 0 "(0) <Todas> ".
std::vector<std::pair<qint64, QString>> Empresas(bool todas);

// The type look-up: description, code and the road's label of the receiving
// types of the six roads the user may use, by a word of the description.
QString SQLPesquisaTipoBaixa();
// The receiving types of the six kinds the user may use, by description.
std::vector<std::pair<qint64, QString>> TiposDeBaixaDoUsuario();

// The pending list: open titles of the company (0: any) and local company
// (return mode: 0 any) by one criterion.
enum class Criterio { Chave, NumeroTitulo, Cliente, Periodo, CodigoBarras, Representante };
struct FiltroPendentes {
    Criterio criterio = Criterio::Chave;
    qint64 empresa = 0, local = 0;
    QDate dataBase;
    std::vector<qint64> chaves;  // Chave, Número Título and Código Barras: the keys found so far
    qint64 codigo = 0;           // customer or representative
    int mes = 0;                 // 0: every month
    QDate inicial, final;
    QString sql;  // return mode: the goods-return window's text (empty: SQLPendentes)
};
struct LinhaPendente {
    qint64 codigoEmpresa = 0, codigoEmpresaLocal = 0, sequencialTituloReceber = 0;
    QString codigoEspecie, numeroTitulo, favorecido;
    QDate vencimento;
    platform::Decimal valor, valorAberto, valorAtualizado;
};
std::vector<LinhaPendente> Pendentes(const FiltroPendentes& filtro);
// Its text (parameters data_base, empresa, local, criterio, chaves, codigo,
// mes, inicial, final; local 0: any local company): also the open-titles
// query a goods-return window hands the settlement window.
QString SQLPendentes();
// The key a search by key, number or bank number finds (by key and number
// open titles only); none when there is no such title.
std::optional<qint64> TituloDaPesquisa(Criterio criterio, const QString& texto, qint64 empresa, qint64 local);
QString MensagemTituloNaoEncontrado(Criterio criterio);
// RAZAO_SOCIAL of the customer (Cliente) or representative (Representante).
QString NomeDoCodigo(Criterio criterio, qint64 codigo);
// The look-up of the customers (Cliente) or representatives (Representante):
// name, code (the result) and trade name.
QString SQLPesquisaCodigo(Criterio criterio);

// The settlements of a period (direct receipts, bank movements, post-dated
// cheques) and the receipt lines of one of them.
struct LinhaBaixa {
    QDate data;
    QString especie, documento, historico;
    platform::Decimal valor;
    qint64 sequencialRecebimentoFatura = 0, titulo = 0, movimentoBancario = 0, chequePre = 0, codigoTipoBaixa = 0;
};
std::vector<LinhaBaixa> Baixas(const QDate& inicial, const QDate& final, qint64 empresa, qint64 local,
                               qint64 codigoTipoBaixa);
struct LinhaDetalheBaixa {
    qint64 chaveRecebimento = 0;  // the receipt line's own key in its table
    qint64 sequencialTituloReceber = 0, codigoCliente = 0;
    QString codigoEspecie, numeroTitulo, descricao;
    platform::Decimal valorBruto, acrescimos, descontos, valorLiquido;
};
std::vector<LinhaDetalheBaixa> DetalhesDaBaixa(const LinhaBaixa& baixa);
// A stored receipt line as the receipt line dialog edits it, account numbers
// included: of korva_fin.recebimento_fatura (direct) or
// korva_fin.recebimento_titulo (bank movement). None when it is not there.
std::optional<LinhaRecebimento> LinhaDoRecebimento(EspecieBaixa especie, qint64 chaveRecebimento);

// The receipt line dialog's copy of one line: the line's values as bound
// parameters (:titulo, :tipo, :data, :bruto, :acrescimo1, :acrescimo2,
// :desconto1, :desconto2, :liquido, :conta_acrescimo1 ... :conta_desconto2 as
// account numbers, :observacao) beside what it shows of the title. Its
// modify statement only checks the title still exists: the caller stores.
QString SQLCopiaLinhaRecebimento();
QString SQLConfirmaCopiaLinhaRecebimento();

// What the bank dialog is opened with for a company: the company's receipt
// history code and its currency's description.
struct HistoricoMoeda {
    QString historico;
    QString moeda;
};
HistoricoMoeda HistoricoEMoedaDaEmpresa(qint64 codigoEmpresa);

// The defaults of a new post-dated cheque of the run (the cheque dialog's new
// row): natural person, the run's company as company and local company, no
// collection number, the base date, the next key, the work row's
// representative, the company's cheque species and, when the dialog has an
// account number, that account's key.
struct NovoCheque {
    QString tipoPessoa = QStringLiteral("F");
    qint64 codigoEmpresa = 0, codigoEmpresaLocal = 0, numeroCobranca = 0;
    QDate data;
    qint64 sequencialChequePre = 0;
    qint64 codigoRepresentante = 0;
    std::optional<qint64> sequencialContaCorrente;
    QString codigoEspecie, descricaoEspecie;
};
// None, after "Número de Conta Corrente Inválido !", when the account number
// given matches no account.
std::optional<NovoCheque> PadraoNovoCheque(qint64 codigoEmpresa, const QDate& dataBase, qint64 codigoRepresentante,
                                           const std::optional<QString>& numeroConta);
// The keys a cheque row takes before it is posted: its agency within its bank
// and its species.
struct ChavesCheque {
    std::optional<qint64> sequencialAgencia, sequencialEspecieTitulo;
};
ChavesCheque ChavesAntesDePostar(qint64 codigoBanco, const QString& codigoAgencia, const QString& codigoEspecie);

}  // namespace korva::recebimento::sql_recebimento
