#pragma once

#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

#include <QDate>
#include <QString>
#include <QVariant>

// The rules every title receivable passes, whoever drives the list's
// dataset: the defaults of a new title, the ordered checks before a post,
// the due date moved to a working day after it, and the origins an edit
// offers. A refusal shows its message and aborts the post, leaving the row
// in edit.
namespace korva::titulo_receber {

// What the rules read from the list window.
class ContextoLista {
public:
    virtual ~ContextoLista() = default;
    // The company of the company box; 0: "<Todas>".
    virtual qint64 EmpresaSelecionada() const = 0;
};

// The account-rule row of a ledger account (verifica_conta_contabil).
struct ContaContabil {
    int possuiObjetoCusto = 0;
    int possuiCentroCusto = 0;
    QVariant codigoContaContabil;
};

// The detail window as the rules see it; without one nothing is asked.
class DetalheTitulo {
public:
    virtual ~DetalheTitulo() = default;
    virtual bool Mostrando() const { return false; }
    // The origin choices: those named are disabled.
    virtual void DesabilitaOrigens(const QStringList& /*origens*/) {}
    virtual void SaidaEmpresaLocal() {}
    virtual int PlanoContasUnificado() const { return 0; }
    virtual ContaContabil VerificaContaContabil(const QString& codigoEmpenho);
    virtual QString ObjetoCustoDigitado() const;
    virtual void ValidaContaCorrente() {}
    virtual void MostraPainelCorrespondente(bool /*mostra*/) {}
    virtual void TravaDataEmissao() {}
    virtual void TravaEmpresa() {}
    virtual void LembraBancoConta(const QVariant& /*banco*/, const QVariant& /*conta*/) {}
};

class TRegrasTitulo {
public:
    // Installs the dataset's events and its update object (the query must
    // use cached updates).
    TRegrasTitulo(platform::db::Query& Q_Titulo_Receber, const ContextoLista& Lista);
    ~TRegrasTitulo();
    TRegrasTitulo(const TRegrasTitulo&) = delete;
    TRegrasTitulo& operator=(const TRegrasTitulo&) = delete;

    void SetDetalhe(DetalheTitulo* Detalhe) { detalhe_ = Detalhe; }

    void AfterInsert(platform::db::DataSet& T);
    void AfterEdit(platform::db::DataSet& T);
    void BeforePost(platform::db::DataSet& T);
    void AfterPost(platform::db::DataSet& T);

    // The issue date of the row may be typed: a new "Diversos" title while
    // the issue-day window is open.
    static bool habilitarDataEmissao(const platform::db::DataSet& T);
    static int DiasEmissaoTituloAvulso();
    bool ValidaDataEmissao(platform::db::DataSet& T);

    // A boleto mark change is being posted: no checks, no after-save work.
    bool vSelecao = false;
    // The supplier advance the title reimburses.
    double id_adiantamento_fornecedor = 0;

    platform::db::UpdateSQL Upd_Titulo_Receber;

private:
    DetalheTitulo& Detalhe() const;
    void VerificaAdiantamento(platform::db::DataSet& T);
    void VerificaEntidades(platform::db::DataSet& T);
    // A value above 0 and dates within 1900-2099, before any other check.
    void VerificaValorEDatas(platform::db::DataSet& T);
    void VerificaContaUnificada(platform::db::DataSet& T, bool inserindo);

    platform::db::Query& Q_Titulo_Receber;
    const ContextoLista& lista_;
    mutable DetalheTitulo semDetalhe_;
    DetalheTitulo* detalhe_ = nullptr;
};

}  // namespace korva::titulo_receber
