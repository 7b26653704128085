#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/UpdateSQL.h"
#include "src/records/tabela/TabelaRegistro.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace platform::db {
class Transaction;
}

// A title payable (korva_fin.titulo_pagar) and the only statements that
// write it. Every write takes the transaction it belongs to; the statements
// run on the shared connection.
namespace korva::registros::pagar {

// The stored row: money and rates exact, ids whole, an empty text or an
// invalid date is NULL.
struct TituloPagar {
    qint64 sequencialTituloPagar = 0;
    QString numeroTitulo;
    std::optional<platform::Decimal> valorTitulo;
    std::optional<qint64> codigoEmpresa;
    std::optional<qint64> codigoFornecedor;
    QString numeroTituloBanco;
    QDate dataEmissao;
    QDate dataVencimento;
    QDate dataVencimentoOriginal;
    QDate dataBaixa;
    std::optional<platform::Decimal> desconto;
    QString tipoDesconto;
    QDate dataDesconto;
    std::optional<platform::Decimal> descontoDiario;
    std::optional<platform::Decimal> despesas;
    std::optional<platform::Decimal> abatimento;
    std::optional<platform::Decimal> multa;
    std::optional<platform::Decimal> moraDiaria;
    std::optional<platform::Decimal> taxaBoleto;
    std::optional<platform::Decimal> valor;
    std::optional<qint64> codigoObjetoCusto;
    std::optional<qint64> codigoEmpenho;
    std::optional<platform::Decimal> valorPago;
    std::optional<qint64> sequencialEspecieTitulo;
    QString origem;
    QString justificativa;
    QString usuarioBaixa;
    std::optional<qint64> codigoTipoBaixa;
    std::optional<qint64> codigoIndice;
    std::optional<qint64> numeroRecnoDataflex;
    std::optional<qint64> codigoUsuario;
    std::optional<qint64> codigoBanco;
    std::optional<qint64> sequencialNotaEntrada;
    std::optional<platform::Decimal> jurosMulta;
    std::optional<platform::Decimal> jurosMora;
    QString finalidadeCheque;
    QString finalidadeTitulo;
    std::optional<qint64> codigoRepresentante;
    QString observacao;
    std::optional<qint64> codigoCliente;
    std::optional<int> pedidoCheque;
    QString codigoBancoFornecedor;
    QString codigoAgenciaFornecedor;
    QString digitoAgenciaFornecedor;
    QString contaCorrenteFornecedor;
    QString digitoContaFornecedor;
    QString nossoNumero;
    std::optional<int> anoNossoNumero;
    QString statusPagfor;
    QDate dataBaixaPagfor;
    QString carteira;
    std::optional<platform::Decimal> valorDocumento;
    QString fatorVencimento;
    QString campoLivre;
    QString digitoCodigoBarra;
    QString modalidadePagamento;
    QString finalidadeDoc;
    QString tipoDocumento;
    QString tipoConta;
    QString instrucao;
    QString usuarioAprovacaoPagto;
    QDate dataAprovacaoPagto;
    std::optional<qint64> idContrato;
    std::optional<platform::Decimal> valorJuros;
    // N pending, V visa'd, A approved, R refused; the table's default is N.
    QString situacaoAprovacao;
    QString documento;
    QString usuarioCriacao;
    std::optional<qint64> codigoEmpresaLocal;
    QString usuarioRedirecionamento;
    QDateTime dataRedirecionamento;
    QDate dataIntegracao;
    QDate dataEnvio;
    // The table's default is the moment of the insert.
    QDateTime dataCriacao;
    QString razaoSocialFavorecido;
    QString tipoPessoaFavorecido;
    QString cnpjCpfFavorecido;
    std::optional<platform::Decimal> valorCarteira;
    std::optional<int> excluirFluxoCaixa;
    QDate dataFechamentoCambio;
    std::optional<platform::Decimal> valorFechamentoCambio;
    std::optional<int> compraGadoAprovada;
    std::optional<qint64> idIntegracaoContabil;
    std::optional<qint64> idBoletimOcorrenciaDev;
    std::optional<qint64> idBoletimOcorrenciaGnre;
    std::optional<qint64> sequencialTributacaoEntrada;
    std::optional<qint64> codigoFavorecido;
    std::optional<qint64> idCteViagem;
    std::optional<int> tituloIcmsFrete;
    std::optional<int> pagamentoAntecipadoLiberado;
    std::optional<qint64> idAdiantamentoFornecedor;
    std::optional<qint64> sequencialRomaneio;
    QString observacaoPagfor;
    std::optional<qint64> idContaCorrenteEntidade;
    std::optional<qint64> idContratoCambio;
    // The row version as read: a change of the title refuses a title another
    // session changed since (never written by the client).
    std::optional<qint64> versaoRegistro;
};

// How the titles list writes a column, beyond its field's plain value.
enum RegraColuna : unsigned {
    SemRegra = 0,
    // Written when the row is inserted; an update leaves it as stored.
    SoNaInclusao = 1u << 0,
    // An empty value is written as 0.
    ZeroSeVaziaNaInclusao = 1u << 1,
    ZeroSeVaziaNaAlteracao = 1u << 2,
    ZeroSeVazia = ZeroSeVaziaNaInclusao | ZeroSeVaziaNaAlteracao,
    // An empty value is written as ".".
    PontoSeVazia = 1u << 3,
    // The list holds the value cut short: an update writes it only when it
    // differs from the value read.
    SoSeAlterada = 1u << 4,
    // Never written by the list: other steps of the system keep it.
    ForaDaAtualizacao = 1u << 5,
};

// A column of the table, the member that holds it and how the titles list
// writes it (RegraColuna).
using MembroTitulo = CampoDe<TituloPagar>;
struct ColunaTitulo {
    ColunaTitulo(const char* nome_, MembroTitulo membro_, unsigned regras_ = SemRegra, const char* campo_ = nullptr)
        : nome(nome_), membro(membro_), regras(regras_), campo(campo_)
    {
    }

    const char* nome;
    MembroTitulo membro;
    unsigned regras;
    // The list field that feeds it, when not its own.
    const char* campo;
};
// Every column, in the table's order.
const std::vector<ColunaTitulo>& ColunasTituloPagar();

// The stored title; nullopt when there is none.
std::optional<TituloPagar> LeTitulo(qint64 chave);

// Inserts the title with the columns it has a value for (the others take
// the table's defaults). A key of 0 takes the next of korva_fin.sq_titulo_pagar.
// Returns the key.
qint64 InsereTitulo(platform::db::Transaction& transacao, const TituloPagar& titulo);

// Writes the columns in which `novo` differs from `lido`, the title as it
// was read; `lido` names the title. Refuses a title that is no longer stored.
void AlteraTitulo(platform::db::Transaction& transacao, const TituloPagar& lido, const TituloPagar& novo);

// The amount alone (a title of an invoice, before its cost rows are rebuilt).
void AlteraValor(platform::db::Transaction& transacao, qint64 titulo, const std::optional<platform::Decimal>& valor);

// Approved at birth, when not approved yet; the approval is not replicated.
void AprovaSemReplicacao(platform::db::Transaction& transacao, qint64 titulo);

// The title counts for the invoice (the database records the part it takes).
void VinculaNota(platform::db::Transaction& transacao, qint64 titulo, qint64 nota);
// The title stops counting for its invoice.
void DesvinculaNota(platform::db::Transaction& transacao, qint64 titulo);
// ... only while it counts for `nota`.
void DesvinculaNota(platform::db::Transaction& transacao, qint64 titulo, qint64 nota);
// The advances and contract titles (origins A and T) stop counting for the invoice.
void DesvinculaAdiantamentosDaNota(platform::db::Transaction& transacao, qint64 nota);

// Every title of the invoice goes, with its cost rows.
void ExcluiTitulosDaNota(platform::db::Transaction& transacao, qint64 nota);
// The invoice's titles of the ICMS rate difference (DIFAL) of its tax lines go.
void ExcluiTitulosDifalDaNota(platform::db::Transaction& transacao, qint64 nota);

// The statements of a cached-update dataset over whole titles whose fields
// carry the columns' names (the titles list): VALOR feeds valor_titulo too;
// only the columns the list edits are written.
void PreparaAtualizacaoTitulo(platform::db::UpdateSQL& atualizacao, const QString& marcador);
// A modify statement that writes nothing: applying a row re-read from the
// database only finds the stored title.
QString SQLConfirmaTitulo(const QString& marcador);
// The delete of a cached title, by its key as read.
QString SQLExcluiTitulo();

}  // namespace korva::registros::pagar
