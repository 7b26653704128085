#pragma once

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"
#include "src/invoice_entry/DetalheCabecalho.h"

#include <QString>
#include <QVariant>

#include <optional>

// The rules of the invoice header dataset (Q_Nota_Entrada of the invoice
// list): the defaults of a new header, the ordered checks before every post,
// what follows a post and the rule that refuses a delete. The list window
// owns it; it works on any query that selects the list's columns.
namespace korva::nota_entrada {

// What the header's rules read from the invoice list window.
class ContextoLista {
public:
    virtual ~ContextoLista() = default;
    // The company of the company box; 0 for "<Todas>".
    virtual QVariant EmpresaSelecionada() const = 0;
    // fluxo_entrada of the sales parameters ("EN": reception checks on).
    virtual QString FluxoEntrada() const = 0;
    // UTILIZA_NFE and IDENTIFICACAO_AMBIENTE_NFE of the current company.
    virtual int UtilizaNfe() const = 0;
    virtual int TipoAmbiente() const = 0;
    // CODIGO_PAIS_EMPRESA of the configuration.
    virtual QVariant CodigoPaisEmpresa() const = 0;
    // The older register's list: its checks differ where noted.
    virtual bool TelaAntiga() const { return false; }
};

// Set by the XML import right after it wrote an invoice and opened it; the
// list's "&Altera" clears it.
extern bool NotaImportadaXML;

class TCabecalhoNotaEntrada {
public:
    // Installs the dataset's events and its update object Upd_Nota_Entrada
    // (the query must use cached updates).
    TCabecalhoNotaEntrada(platform::db::Query& Q_Nota_Entrada, const ContextoLista& Lista);
    ~TCabecalhoNotaEntrada();
    TCabecalhoNotaEntrada(const TCabecalhoNotaEntrada&) = delete;
    TCabecalhoNotaEntrada& operator=(const TCabecalhoNotaEntrada&) = delete;

    // The detail window editing the header; nullptr: none on screen.
    void SetDetalhe(DetalheCabecalho* Detalhe);
    DetalheCabecalho& Detalhe() const;

    platform::db::UpdateSQL Upd_Nota_Entrada;

    void Q_Nota_EntradaAfterInsert(platform::db::DataSet& DataSet);
    void Q_Nota_EntradaBeforePost(platform::db::DataSet& DataSet);
    void Q_Nota_EntradaAfterPost(platform::db::DataSet& DataSet);
    void Q_Nota_EntradaBeforeDelete(platform::db::DataSet& DataSet);

    // The invoice's document model is electronic and the detail's key field takes input.
    bool modeloExigeChaveAcesso() const;

    // Saves the header as the detail window's save does: in one transaction
    // (the one an earlier post opened for the numbering lock, else its own)
    // the post, the apply and the commit; on a failure the transaction is
    // rolled back, the header goes back to edit state with its values and the
    // error goes on.
    void Grava();
    // Deletes the current header as the detail window's delete does, after
    // the caller's question: in one transaction, as the save, the delete and
    // the apply, then the commit; on a failure the transaction is rolled back,
    // every cached change is dropped and the error goes on.
    void Exclui();

private:
    platform::db::Transaction TransacaoDaGravacao();

    // The transaction a post outside a save opened to hold the numbering
    // lock; the next save or delete takes it over and ends it.
    std::optional<platform::db::Transaction> transacaoDoPost_;
    platform::db::Query& Q_Nota_Entrada;
    const ContextoLista& lista_;
    mutable DetalheCabecalhoAusente semDetalhe_;
    DetalheCabecalho* detalhe_ = nullptr;
};

}  // namespace korva::nota_entrada
