/*
 * Stands in for the item form while the item rules run: questions are answered from public fields
 * a test sets beforehand, and actions add a line to chamadas for the test to compare. NovoRegistro
 * and AlteraRegistro both pass through Abre, which records the call and then lets aoAbrir fill in
 * the dataset as a person would. Several checks answer without leaving a line, so their absence
 * from chamadas does not prove that they were not called.
 */
#pragma once

#include "platform/db/Query.h"
#include "src/invoice_items/api/FormularioItemEntrada.h"

#include <QStringList>

#include <functional>

namespace teste_nota_entrada {

// The item form as the register's rules reach it: its answers set by the
// test, its calls recorded in order.
struct FormularioItemTeste : korva::itens_entrada::FormularioItemEntrada {
    bool clickAdiciona = false;
    int controlePatrimonial = 0;
    QString operacaoControlePatrimonial;
    int notaComplemento = 0;
    int notaTransferenciaIcms = 0;
    bool intermediadorExigido = false;
    platform::Decimal totalLote;
    bool cfopValido = true;
    // One switch for the ICMS, IPI and PIS/COFINS checks and for the PIS/COFINS check on natural
    // persons. False refuses all four, so a test cannot single one out with it.
    bool tributacaoValida = true;
    QStringList chamadas;
    // What the person does in the form: the item is put in insert or edit
    // first, as the form does.
    std::function<void(platform::db::DataSet&)> aoAbrir;

    void NovoRegistro(platform::db::Query& itens) override { Abre("NovoRegistro", itens); }
    void AlteraRegistro(platform::db::Query& itens) override { Abre("AlteraRegistro", itens); }
    bool ClickAdiciona() const override { return clickAdiciona; }
    int ControlePatrimonial() const override { return controlePatrimonial; }
    QString OperacaoControlePatrimonial() const override { return operacaoControlePatrimonial; }
    int NotaComplemento() const override { return notaComplemento; }
    int NotaTransferenciaIcms() const override { return notaTransferenciaIcms; }
    bool IntermediadorExigido() const override { return intermediadorExigido; }
    platform::Decimal TotalLote(const QVariant&) override { return totalLote; }
    void FocaCampo(korva::itens_entrada::CampoItem campo) override
    {
        // The field is recorded as its enum number, so a member inserted into CampoItem can shift
        // the text that tests expect.
        chamadas << QStringLiteral("FocaCampo %1").arg(static_cast<int>(campo));
    }
    void ValorUnitario() override { chamadas << QStringLiteral("ValorUnitario"); }
    void HabilitaDescontoItem(bool habilita) override
    {
        // The bool is written as a digit: true gives "HabilitaDescontoItem 1", false gives
        // "HabilitaDescontoItem 0".
        chamadas << QStringLiteral("HabilitaDescontoItem %1").arg(habilita);
    }
    void TravaMaterial(bool trava) override { chamadas << QStringLiteral("TravaMaterial %1").arg(trava); }
    // What the form's supplier-code edit shows.
    QString codigoMaterialFornecedor;
    void MostraCodigoMaterialFornecedor(const QString& codigo) override { codigoMaterialFornecedor = codigo; }
    void VerificaSituacao(const QString&, const QString&, const QString&) override
    {
        chamadas << QStringLiteral("VerificaSituacao");
    }
    bool ValidaSomaParcelaCIAPBem() override { return true; }
    void GerarBem() override { chamadas << QStringLiteral("GerarBem"); }
    void AtualizaDadosBemPatrimonio() override { chamadas << QStringLiteral("AtualizaDadosBemPatrimonio"); }
    void ExcluirCiapItem(const QVariant& item) override
    {
        chamadas << QStringLiteral("ExcluirCiapItem %1").arg(item.toString());
    }
    void ConfigurarCampoDesconto(const QVariant&, const platform::Decimal& desconto, const QString& gravar) override
    {
        // Only the discount and gravar are recorded; the first argument is left out of the line.
        chamadas << QStringLiteral("ConfigurarCampoDesconto %1 %2").arg(desconto.ToString(), gravar);
    }
    void NaturezaOperacaoAlterada() override { chamadas << QStringLiteral("NaturezaOperacaoAlterada"); }
    bool ValidaCFOPEntrada(const QVariant&) override
    {
        chamadas << QStringLiteral("ValidaCFOPEntrada");
        return cfopValido;
    }
    bool ValidaBaseCreditoCFOP(const QVariant&, const QVariant&) override { return true; }
    bool ValidaTipoCreditoCFOP(const QVariant&, const QVariant&) override { return true; }
    bool ValidaTributacaoICMS(const QString&, const QString&, int) override { return tributacaoValida; }
    bool ValidaTributacaoIPI(const QString&) override { return tributacaoValida; }
    bool ValidaTributacaoPISCOFINS(const QString&) override { return tributacaoValida; }
    bool ValidaPISCOFINSPessoaFisica(const QString&, const QVariant&) override { return tributacaoValida; }

private:
    void Abre(const char* modo, platform::db::DataSet& itens)
    {
        chamadas << QString::fromLatin1(modo);
        // Without a callback the call is recorded, but the dataset is not put in insert or edit.
        if (!aoAbrir)
            return;
        if (QLatin1String(modo) == QLatin1String("NovoRegistro"))
            itens.Insert();
        else
            itens.Edit();
        // The row is still in insert or edit at this point. Abre does not post it, so that is left
        // to the callback or to the code that opened the form.
        aoAbrir(itens);
    }
};

}  // namespace teste_nota_entrada
