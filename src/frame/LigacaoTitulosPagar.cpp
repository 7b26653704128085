// The titles-payable windows, registered for the incoming-invoice windows
// that reach them through the titles' declared interface.
#include "src/payables/ConsultaDetalheTitulo.h"
#include "src/payables/RegrasTitulo.h"
#include "src/payables/TitulosDaNotaEntrada.h"
#include "src/payables/api/ConsultaTituloPagar.h"
#include "src/payables/api/TitulosPagarDaNota.h"
#include "src/payables/api/ReciboPagamentoTitulos.h"
#include "src/payables/api/TituloPagarDevolucao.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payables/ReciboPagar.h"
#include "src/payables/U_Titulo_Pagar_DataPagamento.h"
#include "platform/ui/Application.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/data/RotinasBanco.h"

#include <memory>
#include <set>

namespace {

namespace titulos = korva::titulo_pagar;

// The invoice window the titles' rules and windows see while it asks.
class JanelaNotaRegistrada {
public:
    // Keeps the address of the caller's window, not a copy, so the window must outlive this
    // object.
    explicit JanelaNotaRegistrada(titulos::JanelaNotaEntrada& janela) { titulos::RegistraJanelaNota(&janela); }
    // Resets the slot to null rather than to an earlier window. Two of these objects must not
    // overlap, or the end of the inner one would leave the outer one without a window.
    ~JanelaNotaRegistrada() { titulos::RegistraJanelaNota(nullptr); }
    // A copy would clear the slot when destroyed, while the first object was still in use.
    JanelaNotaRegistrada(const JanelaNotaRegistrada&) = delete;
    JanelaNotaRegistrada& operator=(const JanelaNotaRegistrada&) = delete;
};

class TitulosDasNotas : public titulos::TitulosPagarDaNota {
public:
    TitulosDasNotas() { titulos::RegistraTitulosPagarDaNota(this); }
    ~TitulosDasNotas() override
    {
        // The test leaves a newer registration by another object untouched.
        if (titulos::registro::titulos == this)
            titulos::RegistraTitulosPagarDaNota(nullptr);
    }

    bool TituloVisivelNaLista(const QVariant& sequencialTitulo) override
    {
        return titulos::TituloVisivelNaLista(sequencialTitulo);
    }

    QVariant IncluiTituloManual(const titulos::TituloManualDaNota& titulo, titulos::JanelaNotaEntrada& janela) override
    {
        // Has to be a named local: a temporary would be destroyed at the end of this statement,
        // before the title is entered. The destructor runs after the result is computed, and also
        // if an exception passes through.
        JanelaNotaRegistrada registrada(janela);
        return titulos::IncluiTituloManualDaNota(titulo);
    }

    bool AlteraTitulo(const QVariant& sequencialTitulo, bool notaFechada, titulos::JanelaNotaEntrada& janela) override
    {
        // Registers the invoice window for the length of the change, in the same way as in
        // IncluiTituloManual.
        JanelaNotaRegistrada registrada(janela);
        return titulos::AlteraTituloDaNota(sequencialTitulo, notaFechada);
    }
};

TitulosDasNotas titulosDasNotas;

// A title shown for reading only (the payment window's details).
class ConsultaDosTitulos : public titulos::ConsultaTituloPagar {
public:
    ConsultaDosTitulos() { titulos::RegistraConsultaTituloPagar(this); }
    ~ConsultaDosTitulos() override
    {
        if (titulos::registro::consulta == this)
            titulos::RegistraConsultaTituloPagar(nullptr);
    }

    void MostraTitulo(const QVariant& codigoEmpresa, const QVariant& sequencialTitulo, const QString& usuario) override
    {
        titulos::MostraTituloSomenteLeitura(codigoEmpresa, sequencialTitulo, usuario);
    }
};

ConsultaDosTitulos consultaDosTitulos;

// The receipt of a payment made in the payment window, through the receipt
// dialog's layouts (the dialog is used, not shown).
class ReciboDosPagamentos : public titulos::ReciboPagamentoTitulos {
public:
    ReciboDosPagamentos() { titulos::RegistraReciboPagamentoTitulos(this); }
    ~ReciboDosPagamentos() override
    {
        if (titulos::registro::recibo == this)
            titulos::RegistraReciboPagamentoTitulos(nullptr);
    }

    void Imprime(const titulos::PedidoRecibo& pedido) override
    {
        // The dialog is built for this one receipt and destroyed on leaving the method, so options
        // set for one payment do not carry over to the next.
        const std::unique_ptr<TF_Titulo_Pagar_DataPagamento> dialogo(
            platform::ui::Application::Instance().CreateForm<TF_Titulo_Pagar_DataPagamento>());
        // The companies are opened, and the options below set, before Imprime runs on the dialog.
        dialogo->AbreEmpresas(pedido.empresa, pedido.firma);
        const titulos::LayoutRecibo layout = titulos::EscolheLayoutRecibo(pedido.leiaute).layout;
        // Layout F alone gets this option set here; for the others the dialog keeps its own
        // initial value.
        if (layout == titulos::LayoutRecibo::F)
            dialogo->v_lista_valor_liquidado = QStringLiteral("S");
        // An invalid date, such as a default-constructed QDate, leaves the date already in the
        // dialog.
        if (pedido.dataPagamento.isValid())
            dialogo->data_pagamento->SetDate(pedido.dataPagamento);
        dialogo->Imprime(layout);
    }
};

ReciboDosPagamentos reciboDosPagamentos;

// The title payable of a return: the list unseen on its first company, in
// return mode, and one new title in its detail window.
class LancamentoDevolucao : public titulos::LancamentoTituloDevolucao {
public:
    LancamentoDevolucao() { titulos::RegistraLancamentoTituloDevolucao(this); }
    ~LancamentoDevolucao() override
    {
        if (titulos::registro::lancamentoDevolucao == this)
            titulos::RegistraLancamentoTituloDevolucao(nullptr);
    }

    // Returns the key of the title created, or 0 when no new title results, so callers must treat
    // 0 as nothing entered.
    double LancaTituloDevolucao(QObject* owner, const titulos::TituloDevolucao& titulo) override
    {
        std::unique_ptr<TF_Titulo_Pagar> lista(platform::ui::CreateForm<TF_Titulo_Pagar>(owner));
        lista->Q_Empresa.Close();
        lista->Q_Empresa.Open();
        auto& q = lista->Q_TituloPagar;
        // The query is closed before its parameters change, since new values take effect on the
        // next Open.
        q.Close();
        // Without a company row there is no field value to take, so 0 is used.
        q.ParamByName(QStringLiteral("EMPRESA"))
            ->SetAsInteger(lista->Q_Empresa.IsEmpty()
                               ? 0
                               : lista->Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger());
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(0);
        q.Open();
        // The return mode and its company, supplier and amount are set before B_NovoClick, so they
        // are in place when the new title is started.
        lista->utiliza_devolucao = 1;
        lista->v_EmpresaDevolucao = titulo.codigoEmpresa;
        lista->v_ClienteDevolucao = titulo.fornecedor;
        lista->v_ValorDevolucao = titulo.valor;
        lista->Detalhe()->AtivaOuDesativa = true;
        lista->Detalhe()->b_parcela->setEnabled(false);
        // The list holds the company's titles: after a cancelled detail the
        // cursor rests on one of them, which is no title of this return.
        std::set<double> existentes;
        // Collects the keys present before the entry. The walk leaves the cursor past the last
        // row.
        for (q.First(); !q.Eof(); q.Next())
            existentes.insert(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat());
        // The outcome is judged from the list query afterwards, because the click handler's result
        // is not used.
        lista->B_NovoClick();
        // With the query closed or empty there is no current row to read a key from.
        if (!q.Active() || q.IsEmpty())
            return 0;
        const double chave = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat();
        // A key counts as new if it is not 0, was not listed before and is found in the table.
        // With 10 and 11 listed beforehand, a cursor left on 11 gives 0, while a stored 12 gives
        // 12. The table lookup comes last, so it runs only when the two cheaper tests pass; it
        // rejects a row that is in the list but not in the table.
        if (chave == 0 || existentes.count(chave) != 0 ||
            korva::RetornaValorCampo("KORVA_FIN.TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR", "SEQUENCIAL_TITULO_PAGAR",
                                     QString(), chave)
                .isNull())
            return 0;
        return chave;
    }
};

// Registers the return entry service when constructed; the form and the set of keys belong to each
// call, so the object itself holds no state.
LancamentoDevolucao lancamentoDevolucao;

}  // namespace
