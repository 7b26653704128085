#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Query.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace platform::db {
class DataSet;
class UpdateSQL;
}  // namespace platform::db

// The documents an incoming invoice references (earlier incoming invoices,
// outgoing invoices and their romaneios, cattle receipts, producer invoices,
// CT-e) and the rules that decide which may be referenced and how the
// invoice's value is apportioned among them.
namespace korva::nota_entrada {

// The tabs of the referenced-document dialog; the active one decides which
// row rules apply.
enum class AbaDocumento { NotaEntrada, NotaSaida, RecebimentoGado, NotaProdutor, CTe };

// What the row rules read of the dialog that posts the row.
class DialogoDocumento {
public:
    virtual ~DialogoDocumento() = default;
    virtual AbaDocumento AbaAtiva() const = 0;
    // Texts of the active tab's number field, of the romaneio and CT-e fields.
    virtual QString NumeroNota() const = 0;
    virtual QString Romaneio() const = 0;
    virtual QString CTe() const = 0;
    // The issue date typed on the producer-invoice tab.
    virtual QDateTime DataEmissao() const = 0;
    // A whole romaneio was inserted: the dialog closes.
    virtual void FechaAposRomaneio() = 0;

    // Key of the incoming / outgoing invoice chosen in the dialog; Null when none.
    QVariant nota_entrada_relacionada;
    QVariant nota_saida_relacionada;
};

// The tab's list of one invoice (parameter SEQUENCIAL_NOTA_ENTRADA) and the
// statements that write a row; rows are deleted by the tab's own command.
void PreparaListaDocumentos(platform::db::Query& Lista, platform::db::UpdateSQL& Gravacao);

// Kinds of document an invoice can reference (code, description).
struct TipoDocumentoRelacionado {
    const char* codigo;
    const char* descricao;
};
inline constexpr TipoDocumentoRelacionado kTiposDocumentosRelacionados[] = {
    {"NE", "Nota Entrada"}, {"NS", "Nota Saída"}, {"RG", "Recebimento de Gado"},
    {"NP", "Nota Fiscal Produtor"}, {"CT", "CT-e"}};

// Model codes of a producer invoice typed by hand (code, description).
struct ModeloDocumentoProdutor {
    int codigo;
    const char* descricao;
};
inline constexpr ModeloDocumentoProdutor kModelosDocumentoProdutor[] = {
    {1, "1B - Nota Fiscal Avulsa"}, {4, "04 - Nota Fiscal de Produtor"}, {5, "55 - Nota Fiscal Eletrônica"},
    {6, "01 - Nota Fiscal Modelo 1"}, {7, "GTA - Guia Trânsito Animal"}};

// How the tab shows the kind chosen for the invoice.
struct ExibicaoTipoDocumento {
    bool rateioManualDisponivel = false;  // the "Rateio Manual" box shown and enabled
    bool colunaFrete = false;             // grid column "Valor Frete"
};
ExibicaoTipoDocumento ExibicaoDoTipo(const QString& Tipo, bool NotaFrete, bool FechamentoFreteFaturamento);

// The company parameter that shows the freight of exit notes on a freight invoice.
bool FechamentoFreteFaturamento(const QVariant& Empresa);

// The rules of the rows of one invoice, read from its header (the detail's
// main table). Refusals show their message and end with the silent abort.
class RegrasDocumentosRelacionados {
public:
    explicit RegrasDocumentosRelacionados(platform::db::DataSet& Cabecalho) : cabecalho_(Cabecalho) {}
    const platform::db::DataSet& Cabecalho() const { return cabecalho_; }

    // Defaults of a new row (AfterInsert).
    void NovaLinha(platform::db::DataSet& Linha) const;
    // The checks and link columns of a row about to be posted (BeforePost).
    void AntesDeGravar(platform::db::DataSet& Linha, DialogoDocumento& Dialogo) const;

    enum class TipoNota { Entrada, Saida };
    // The key of the invoice the row's number, series, species and
    // counterpart (or romaneio) name; -1 after showing why there is none.
    qint64 SequencialNota(TipoNota Tipo, const platform::db::DataSet& Linha) const;
    // False (after a message) when this invoice already references Chave.
    bool VerificaNotaRelacionada(AbaDocumento Aba, const QVariant& Chave) const;
    // The part of the invoice's stored total not yet apportioned (never below 0).
    platform::Decimal ValorPendente() const;
    // Refuses a share that would make the rows exceed the invoice total.
    void ValidaValorRateio(const platform::db::DataSet& Linha) const;

private:
    QVariant Nota() const;
    bool RateioManual() const;
    bool NotaFrete() const;
    QString TipoDaNota() const;
    void InsereNotasDoRomaneio(const QString& Romaneio) const;
    void RecusaSaidaEmOutroFrete(const QVariant& NotaSaida) const;
    void ValidaNotaProdutor(platform::db::DataSet& Linha, const DialogoDocumento& Dialogo) const;

    platform::db::DataSet& cabecalho_;
};

}  // namespace korva::nota_entrada

// What the referenced-document dialog reads when a field is left.
namespace korva::nota_entrada::busca_documento {

// The partner code the dialog's searches use: the invoice's supplier, else its client.
QVariant Parceiro(const platform::db::DataSet& Cabecalho);

// A lookup of the dialog: the statement, the values of its own parameters,
// the 1-based column returned, and the column and operator the search opens on.
struct Pesquisa {
    QString sql;
    QList<QPair<QString, QVariant>> parametros;
    int colunaResultado = 1;
    int colunaPesquisa = 1;
    int operador = 1;  // "Contendo"
};
// Clients and suppliers with at least one incoming invoice; returns the CNPJ.
Pesquisa PesquisaClienteFornecedor();
// Incoming invoices of the counterpart with this CGC (any when empty) that Nota
// may reference; returns the key.
Pesquisa PesquisaNotaEntrada(const QString& CGC, const QVariant& Nota);
// Romaneios carried by the partner's carrier or holding an exit note to the partner.
Pesquisa PesquisaRomaneio(const QVariant& Parceiro);
// Exit notes of the romaneio (itself or as master) or, without one, the
// partner's, that Nota may reference; returns the key.
Pesquisa PesquisaNotaSaida(const QString& Romaneio, const QVariant& Parceiro, const QVariant& Nota);
// Suppliers, with "<Todos>" as code 0.
Pesquisa PesquisaFornecedorGado();
// Producer invoices of cattle orders with freight 'C' that have a receipt, of
// the supplier's entity (every supplier for "0", none when empty).
Pesquisa PesquisaNotaProdutor(const QString& Fornecedor, const QString& Recebimento, const QVariant& Nota);
// Receipts of cattle orders with freight 'C' that have a producer invoice.
Pesquisa PesquisaRecebimento(const QString& NotaProdutor);
// Entities of the breeder type.
Pesquisa PesquisaPecuarista();
// Rural properties of an entity.
Pesquisa PesquisaPropriedade(const QVariant& IdEntidade);
// Active CT-e of the partner's entity that no other invoice references.
Pesquisa PesquisaCTe(const platform::db::DataSet& Cabecalho);
// Name of the client or supplier with this CGC; empty when none.
QString NomePorCGC(const QString& CGC);
// The first incoming invoice with this number of the counterpart with this
// CGC, not cancelled or denied, other than Nota and not yet referenced by it.
QVariant BuscaNotaEntrada(const QString& Numero, const QString& CGC, const QVariant& Nota);
// Fills the row's counterpart and document columns from incoming invoice Chave.
void PreencheNotaEntrada(platform::db::DataSet& Linha, const QVariant& Chave);
// Whether the romaneio was carried by the partner's carrier or holds an exit
// note to the partner.
bool RomaneioDoParceiro(const QString& Romaneio, const QVariant& Parceiro);
// Finds the exit note by number within the romaneio (itself or as master) or,
// without one, among the partner's; fills the row and returns its key (Null
// when none).
QVariant PreencheNotaSaida(platform::db::DataSet& Linha, const QString& Numero, const QString& Romaneio,
                           const QVariant& Parceiro);
// The same for the exit note with this key (chosen in the lookup).
QVariant PreencheNotaSaidaPorChave(platform::db::DataSet& Linha, const QVariant& Chave, const QString& Romaneio,
                                   const QVariant& Parceiro);
// Fills the row from an active CT-e of the partner's entity that no other
// invoice references; false when there is none.
bool PreencheCTe(platform::db::DataSet& Linha, const QString& IdCTe, const platform::db::DataSet& Cabecalho);
// Fills the row from a producer invoice and its cattle receipt.
void PreencheNotaProdutor(platform::db::DataSet& Linha, const QString& IdNota);
// Name and entity of a breeder by code; empty name when the code is none.
struct Pecuarista {
    QString nome;
    QVariant idEntidade;
};
Pecuarista LePecuarista(const QVariant& Codigo);
// The breeder's first rural property (id, description); invalid id when none.
std::pair<QVariant, QString> PrimeiraPropriedade(const QVariant& IdEntidade);
// Description of a rural property of the entity; empty when it is not the entity's.
QString DescricaoPropriedade(const QVariant& Propriedade, const QVariant& IdEntidade);
// The freight of a cattle receipt; Null when there is none.
QVariant FreteDoRecebimento(const QString& Recebimento);

}  // namespace korva::nota_entrada::busca_documento
