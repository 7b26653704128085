// The checks of the PARA values of the import grid: what a value written into
// an item row must pass, and the columns and quantities it moves.
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <QGroupBox>
#include <QScopedValueRollback>
#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/invoice_items/api/JanelasItem.h"
#include "src/xml_import/ChecagensGradeImportacao.h"
#include "src/xml_import/MemoriaMapeamentoBanco.h"
#include "src/xml_import/OrdensCompraImportacao.h"

using namespace korva::xml;
using platform::db::Field;

// Guards and completes what the user writes into an item row of the import grid. Field events run
// a check against the database; a refusal leaves by exception, and some accepted values also fill
// rates, bases or quantities in the same row. The lookup buttons write through those same fields,
// so a picked code passes the same checks as a typed one. Picking a material goes further: it may
// mark the row as direct application, split its cost over the listed orders and show that split.
// Most checks share RxMemoryData's current row, so the table must stand on the row being checked.
void TF_Nota_Entrada_DE_PARA_Produtos::LigaChecagensGrade()
{
    // The handler captures the member pointer by value, because it runs long after this method and
    // its local lambda have ended. Both flags must allow it: a value set before imp_.carregada or
    // while preenchendo_ is set enters the row unchecked.
    auto liga = [this](const char* campo, void (TF_Nota_Entrada_DE_PARA_Produtos::*checagem)()) {
        RxMemoryData.FieldByName(QString::fromLatin1(campo))->OnValidate = [this, checagem](Field&) {
            // The load and the mapping write values the user then corrects.
            if (imp_.carregada && !preenchendo_)
                (this->*checagem)();
        };
    };
    liga("CfopPara", &TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCfopParaValidate);
    liga("IcmsPara", &TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIcmsParaValidate);
    liga("IpiPara", &TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIpiParaValidate);
    liga("CofinsPara", &TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCofinsParaValidate);
    liga("ReducaoIcms", &TF_Nota_Entrada_DE_PARA_Produtos::ReducaoIcmsValidate);
    liga("NotaRemessa", &TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataNotaRemessaValidate);
    liga("UnidadeMaterial", &TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataUnidadeMaterialValidate);
    // IpiPara has two handlers: the validation may refuse the code, while this one adjusts the
    // rate column to the code taken in.
    RxMemoryData.FieldByName("IpiPara")->OnChange = [this](Field&) {
        if (imp_.carregada && !preenchendo_)
            RxMemoryDataIpiParaChange();
    };
    // Unlike the others this one doesn't wait for imp_.carregada, so a factor set during the load
    // also fills the quantities, unless preenchendo_ is set.
    RxMemoryData.FieldByName("FatorConversao")->OnChange = [this](Field&) {
        if (!preenchendo_)
            RxMemoryDataFatorConversaoChange();
    };
    // A new row starts with its rates at zero instead of null.
    RxMemoryData.OnNewRecord = [](platform::db::DataSet& tabela) {
        for (const char* campo : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
            tabela.FieldByName(QString::fromLatin1(campo))->SetAsDecimal(platform::Decimal());
    };
}

namespace {

// The item columns with a lookup button: the lookup's kind, whether the
// automatic tax rules keep it shut, whether the row is posted after the pick.
struct BotaoColuna {
    const char* campo;
    TipoPesquisa tipo;
    bool imposto;
    bool grava;
};

// The table drives both the button setup and the click, so a new lookup column needs just a row
// here. With CfopPara, for instance, the lookup stays shut under automatic rules and the row is
// posted after the pick; ProdutoPara can be picked under those rules, and its row stays in edit.
const BotaoColuna kBotoesItens[] = {
    {"ProdutoPara", TipoPesquisa::Material, false, false},
    {"CfopPara", TipoPesquisa::NaturezaOperacao, true, true},
    {"IcmsPara", TipoPesquisa::SituacaoIcms, true, true},
    {"IpiPara", TipoPesquisa::SituacaoIpi, true, true},
    {"CofinsPara", TipoPesquisa::SituacaoPisCofins, true, true},
    {"CodigoAlmoxarifado", TipoPesquisa::Almoxarifado, false, false},
    {"UnidadeMaterial", TipoPesquisa::UnidadeMaterial, false, true},
    {"NotaRemessa", TipoPesquisa::NotaRemessa, false, true},
};

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos::LigaPesquisasItens()
{
    for (const BotaoColuna& botao : kBotoesItens)
        ColunaItens(botao.campo)->SetButtonStyle(platform::ui::GridColumn::ButtonStyle::Ellipsis);
    // One grid handler serves all columns; the field name finds the table row again at each click.
    cxGrid1->OnEditButtonClick = [this](platform::ui::GridColumn& coluna) { BotaoColunaItens(coluna.FieldName()); };
}

// Writes the code picked in a lookup into the current row, with the side effects a material or a
// unit brings. A click on an unlisted column or an empty grid does nothing.
void TF_Nota_Entrada_DE_PARA_Produtos::BotaoColunaItens(const QString& campo)
{
    // The comparison ignores case, so the grid may spell the field name differently from the
    // table.
    const auto botao = std::find_if(std::begin(kBotoesItens), std::end(kBotoesItens), [&](const BotaoColuna& b) {
        return campo.compare(QLatin1String(b.campo), Qt::CaseInsensitive) == 0;
    });
    if (botao == std::end(kBotoesItens) || RxMemoryData.IsEmpty())
        return;
    // With automatic rules on, the tax codes aren't for the user to pick.
    if (botao->imposto && imp_.categoria.regrasAutomaticas)
        return;
    // An empty code ends the click before the row is put into edit, so the row stays as it was.
    const QString codigo = MontaSQLPesquisa(static_cast<int>(botao->tipo));
    if (codigo.isEmpty())
        return;
    if (RxMemoryData.State() == platform::db::DataSetState::Browse)
        RxMemoryData.Edit();
    // The column's own checks run here; a refusal leaves the row in edit.
    RxMemoryData.FieldByName(QLatin1String(botao->campo))->SetAsString(codigo);
    // This must follow the write above, since MaterialEscolhido reads the material back from
    // ProdutoPara.
    if (botao->tipo == TipoPesquisa::Material)
        MaterialEscolhido();
    // The unit taken in brings its factor.
    const QString material = RxMemoryData.FieldByName("ProdutoPara")->AsString();
    // The row is already in edit here, so AtualizaFatorConversao leaves the posting to the step
    // below. Without a material there is no factor to look for.
    if (botao->tipo == TipoPesquisa::UnidadeMaterial && !material.isEmpty())
        AtualizaFatorConversao(material, codigo);
    if (botao->grava && RxMemoryData.State() != platform::db::DataSetState::Browse)
        RxMemoryData.Post();
}

// Ends a check with a refusal and doesn't return to its caller. V3 raises the plain text;
// otherwise an unattended run raises the box's text, because nobody is there to close a box, and
// an attended one shows the box and aborts silently. An empty title selects the simple warning
// dialog.
void TF_Nota_Entrada_DE_PARA_Produtos::RecusaValor(const QString& texto, const QString& textoCaixa,
                                                   const QString& tituloCaixa)
{
    if (versao_ == VersaoImportacao::V3)
        throw platform::Exception(texto);
    if (modoMultiCTe_)
        throw platform::Exception(textoCaixa);
    if (tituloCaixa.isEmpty())
        platform::ui::MessageDlg(textoCaixa, platform::ui::mtWarning, platform::ui::mbOK);
    else
        platform::ui::MessageBox(textoCaixa, tituloCaixa, platform::ui::MB_ICONINFORMATION);
    platform::Abort();
}

bool TF_Nota_Entrada_DE_PARA_Produtos::ExcecaoInterestadualCategoria()
{
    // The cheap tests come first, so the database is asked only when the category allows
    // interstate transport and a category is typed.
    return imp_.categoria.permiteTransporteInterestadual == 1 && CategoriaDigitada() > 0
        && ExcecaoInterestadual(korva::BancoCompartilhado(), CategoriaDigitada(), imp_.carga.ufDestinatario);
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCfopParaValidate()
{
    const QString cfop = RxMemoryData.FieldByName("CfopPara")->AsString().trimmed();
    // An empty CFOP passes here so that the user can clear the field; the save tests the PARA
    // fields again through RecusaCamposPara.
    if (cfop.isEmpty() || CfopEntradaPermitido(korva::BancoCompartilhado(), EstadoPesquisaAtual(), cfop))
        return;
    // Called for its more precise message: if the direction is wrong it throws first, and the
    // general refusal below is left for the remaining cases.
    ValidaDirecaoCFOP();
    RecusaValor(QStringLiteral("CFOP Inválido, ou não cadastrado!"), QStringLiteral("CFOP Inválido, ou não cadastrado!"));
}

// Compares the CFOP of the document with the one chosen, given the states of supplier and
// recipient. The save calls it too, for each row that isn't grouped, so it must depend on nothing
// but the current row and imp_.
void TF_Nota_Entrada_DE_PARA_Produtos::ValidaDirecaoCFOP()
{
    DirecaoCfop direcao;
    direcao.documentoNFe = imp_.tipoDocumento == QLatin1String("NFe");
    direcao.cfopDe = RxMemoryData.FieldByName("CfopDe")->AsString();
    direcao.cfopPara = RxMemoryData.FieldByName("CfopPara")->AsString();
    direcao.ufOrigem = imp_.carga.fornecedor.uf;
    direcao.ufDestinatario = imp_.carga.ufDestinatario;
    // The interstate exception is looked up just for documents other than NFe; for an NFe it stays
    // false without a query.
    direcao.excecaoInterestadual = !direcao.documentoNFe && ExcecaoInterestadualCategoria();
    // For invoice 123 the V3 exception reads "123 - " and the error, while the box shows the error
    // alone.
    if (const auto erro = ErroDirecaoCfop(versao_, direcao))
        RecusaValor(imp_.carga.cabecalho.numeroNota + QStringLiteral(" - ") + *erro, *erro);
}

namespace {

// Indexed by the numeric value of ImpostoSituacao, so the order here must follow that enum: a
// reordered or added value needs the same change in this list.
const char* const kTitulosSituacao[] = {"ICMS", "IPI", "PIS/Cofins"};

}  // namespace

// Shared check of the tax situation codes: a code counts as valid when a taxation type is found
// for it. An empty code passes.
void TF_Nota_Entrada_DE_PARA_Produtos::ChecaSituacao(const char* campo, ImpostoSituacao imposto)
{
    const QString codigo = RxMemoryData.FieldByName(campo)->AsString();
    if (codigo.isEmpty() || TipoTributacaoSituacao(korva::BancoCompartilhado(), imposto, codigo))
        return;
    const QString texto = MensagemSituacaoInvalida(imposto);
    // Here the invoice number goes into the box's text and not into the V3 one, the reverse of the
    // CFOP direction check.
    RecusaValor(texto, imp_.carga.cabecalho.numeroNota + QStringLiteral(" - ") + texto,
                QString::fromLatin1(kTitulosSituacao[static_cast<int>(imposto)]));
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIcmsParaValidate()
{
    ChecaSituacao("IcmsPara", ImpostoSituacao::Icms);
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIpiParaValidate()
{
    ChecaSituacao("IpiPara", ImpostoSituacao::Ipi);
}

// In V2 the code is just checked. Otherwise the code's PIS and Cofins rates are also copied into
// the row, which is why it reads them directly instead of going through ChecaSituacao.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataCofinsParaValidate()
{
    if (versao_ == VersaoImportacao::V2) {
        ChecaSituacao("CofinsPara", ImpostoSituacao::PisCofins);
        return;
    }
    const QString codigo = RxMemoryData.FieldByName("CofinsPara")->AsString();
    if (codigo.isEmpty())
        return;
    const auto aliquotas = LeSituacaoPisCofins(korva::BancoCompartilhado(), codigo);
    if (!aliquotas)
        throw platform::Exception(MensagemSituacaoInvalida(ImpostoSituacao::PisCofins));
    // A missing rate leaves rate and base alone. A positive rate fills a zero base with the item's
    // net value: rate 1.65, base 0 and net value 200 give base 200, whereas a base of 150 stays. A
    // zero rate is written but leaves the base as it is.
    auto aplica = [this](const std::optional<platform::Decimal>& aliquota, const char* campoAliquota, const char* campoBase) {
        if (!aliquota)
            return;
        RxMemoryData.FieldByName(campoAliquota)->SetAsDecimal(*aliquota);
        if (RxMemoryData.FieldByName(campoBase)->AsDecimal().IsZero() && aliquota->Sign() > 0)
            RxMemoryData.FieldByName(campoBase)->SetAsDecimal(RxMemoryData.FieldByName("ProdutoValorLiquido")->AsDecimal());
    };
    aplica(aliquotas->pis, "AliquotaPis", "BaseCalculoPIS");
    aplica(aliquotas->cofins, "AliquotaCofins", "BaseCalculoCofins");
}

// Decides whether the IPI rate can be typed for the code just entered.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataIpiParaChange()
{
    const QString codigo = RxMemoryData.FieldByName("IpiPara")->AsString();
    ChecaSituacao("IpiPara", ImpostoSituacao::Ipi);
    const auto tipo = TipoTributacaoSituacao(korva::BancoCompartilhado(), ImpostoSituacao::Ipi, codigo);
    auto* coluna = ColunaItens("AliquotaIPI");
    // For an NFe the rate column is locked and the method leaves before the reset below, so the
    // document's rate is kept.
    if (imp_.tipoDocumento == QLatin1String("NFe")) {
        coluna->SetReadOnly(true);
        return;
    }
    // Type "1" opens the column for typing. Another type, or none found, sets the rate to zero and
    // locks it, so no rate stays behind from an earlier code.
    const bool tributada = tipo && *tipo == QLatin1String("1");
    if (!tributada)
        RxMemoryData.FieldByName("AliquotaIPI")->SetAsDecimal(platform::Decimal());
    coluna->SetReadOnly(!tributada);
}

void TF_Nota_Entrada_DE_PARA_Produtos::ReducaoIcmsValidate()
{
    if (versao_ != VersaoImportacao::V3 || RxMemoryData.FieldByName("ReducaoIcms")->IsNull())
        return;
    // The refusal depends on the ICMS code of the row, not on the size of the reduction.
    const auto erro = ErroReducaoIcms(RxMemoryData.FieldByName("IcmsPara")->AsString());
    if (!erro)
        return;
    if (modoMultiCTe_)
        throw platform::Exception(*erro);
    platform::ui::MessageDlg(*erro, platform::ui::mtError, platform::ui::mbOK);
    RxMemoryData.FieldByName("ReducaoIcms")->Clear();
    // The selection moves to IcmsPara, the column whose code caused the refusal.
    for (int i = 0; i < cxGrid1->Columns().Count(); ++i)
        if (cxGrid1->Columns()[i]->FieldName() == QLatin1String("IcmsPara"))
            cxGrid1->SetSelectedIndex(i);
    platform::Abort();
}

// Turns the typed remittance note into the sequence number of the outgoing note.
// GravaNotaImportada tests that number, not the typed text, so it is cleared whenever the text is
// empty or not found.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataNotaRemessaValidate()
{
    if (versao_ != VersaoImportacao::V3)
        return;
    const QString nota = RxMemoryData.FieldByName("NotaRemessa")->AsString();
    auto* sequencial = RxMemoryData.FieldByName("SequencialNotaSaida");
    if (nota.isEmpty()) {
        sequencial->Clear();
        return;
    }
    // The search uses supplier, material and note together, so the material has to be in the row
    // first.
    const auto encontrada = NotaRemessaDoFornecedor(korva::BancoCompartilhado(), imp_.codigoFornecedor,
                                                    RxMemoryData.FieldByName("ProdutoPara")->AsString(), nota);
    if (!encontrada) {
        sequencial->Clear();
        throw platform::Exception(QStringLiteral("Nota Remessa inválido ou não localizada."));
    }
    sequencial->SetAsInteger(*encontrada);
}

void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataUnidadeMaterialValidate()
{
    const QString unidade = RxMemoryData.FieldByName("UnidadeMaterial")->AsString();
    const QString material = RxMemoryData.FieldByName("ProdutoPara")->AsString();
    if (unidade.isEmpty() || material.isEmpty())
        return;
    // The factor serves as proof that the unit is registered for the material; its value is
    // dropped here and written by AtualizaFatorConversao.
    if (!FatorConversao(korva::BancoCompartilhado(), material, unidade))
        throw platform::Exception(QStringLiteral("Unidade de Medida não cadastrada para este material!"));
}

// Recomputes both quantities from the document's ProdutoQtde, never from an earlier result, so
// changing the factor repeatedly doesn't accumulate. A null factor leaves them untouched.
void TF_Nota_Entrada_DE_PARA_Produtos::RxMemoryDataFatorConversaoChange()
{
    auto* fator = RxMemoryData.FieldByName("FatorConversao");
    if (fator->IsNull())
        return;
    const platform::Decimal quantidade = RxMemoryData.FieldByName("ProdutoQtde")->AsDecimal();
    RxMemoryData.FieldByName("QuantidadeCompra")->SetAsDecimal(quantidade);
    RxMemoryData.FieldByName("QuantidadeConvertida")->SetAsDecimal(QuantidadeConvertida(fator->AsDecimal(), quantidade));
}

void TF_Nota_Entrada_DE_PARA_Produtos::AtualizaFatorConversao(const QString& codigoMaterial, const QString& unidade)
{
    // V3 looks the unit up in capitals, so "kg" is searched as "KG"; otherwise it is searched as
    // given.
    const QString unidadeFator = versao_ == VersaoImportacao::V3 ? unidade.toUpper() : unidade;
    const auto fator = FatorConversao(korva::BancoCompartilhado(), codigoMaterial, unidadeFator);
    if (!fator)
        return;
    // The row is posted here only if this method opened it. A caller already editing keeps its
    // edit open and posts when it is done.
    const bool editava = RxMemoryData.State() != platform::db::DataSetState::Browse;
    if (!editava)
        RxMemoryData.Edit();
    // Writing the factor fires its change handler, which refreshes the quantities unless
    // preenchendo_ is set.
    RxMemoryData.FieldByName("FatorConversao")->SetAsDecimal(*fator);
    if (!editava)
        RxMemoryData.Post();
}

// Returns false after telling the user, so the caller decides what to do with the warehouse. A V3
// unattended run gets an exception instead of the message.
bool TF_Nota_Entrada_DE_PARA_Produtos::VerificaAlmoxarifadoMaterial(const platform::Decimal& codigoMaterial,
                                                                    const platform::Decimal& codigoAlmoxarifado)
{
    if (MaterialNoAlmoxarifado(korva::BancoCompartilhado(), codigoMaterial, codigoAlmoxarifado))
        return true;
    const QString texto = MensagemAlmoxarifadoNaoPermitido(codigoAlmoxarifado, codigoMaterial);
    if (modoMultiCTe_ && versao_ == VersaoImportacao::V3)
        throw platform::Exception(texto);
    platform::ui::MessageDlg(texto, platform::ui::mtInformation, platform::ui::mbOK);
    return false;
}

void TF_Nota_Entrada_DE_PARA_Produtos::ExibeColunaNotaRemessa()
{
    ColunaItens("NotaRemessa")->SetVisible(versao_ == VersaoImportacao::V3 && imp_.categoria.apontamentoRemessa == 1);
}

void TF_Nota_Entrada_DE_PARA_Produtos::btnVisualizaRegrasImpostosClick()
{
    if (RxMemoryData.IsEmpty())
        return;
    auto chave = [this](const char* campo) { return RxMemoryData.FieldByName(campo)->AsFloat(); };
    korva::itens_entrada::JanelasItemRegistradas().MostraRegrasImposto(
        chave("id_parametro_imp_ent_ICMS"), chave("id_parametro_imp_ent_IPI"), chave("id_parametro_imp_ent_PISCOFINS"));
}

// Completes the row after a material is picked: the direct application flag, then the cost split,
// then the panel that shows it.
void TF_Nota_Entrada_DE_PARA_Produtos::MaterialEscolhido()
{
    const QString material = RxMemoryData.FieldByName("ProdutoPara")->AsString();
    bool numero = false;
    const qint64 codigo = material.toLongLong(&numero);
    // A code that isn't a whole number, such as "12A", ends here, and the distribution panel stays
    // as it was.
    if (!numero)
        return;
    const QStringList ordens = OrdensCompraListadas();
    auto* direta = RxMemoryData.FieldByName("AplicacaoDireta");
    // The request is searched only while the flag is 0, and the flag is only ever raised here, not
    // lowered.
    if (direta->AsInteger() == 0 && SolicitacaoAplicacaoDireta(korva::BancoCompartilhado(), ordens, codigo, imp_.carga.fornecedor.codigoFornecedor))
        direta->SetAsInteger(1);
    if (direta->AsInteger() == 1 && versao_ == VersaoImportacao::V2) {
        // The older window's list becomes its order table, so that completing
        // the rows later splits their costs too.
        if (RxMemoryOrdemCompra.IsEmpty()) {
            // Filled just when the order table is empty, so orders already in it aren't doubled.
            for (const QString& ordem : ordens) {
                RxMemoryOrdemCompra.Append();
                RxMemoryOrdemCompra.FieldByName("NUMERO_ORDEM_COMPRA")->SetAsString(ordem);
                RxMemoryOrdemCompra.Post();
            }
        }
        RateiaCustoOrdemCompra(codigo);
    } else if (direta->AsInteger() == 1 && !ordens.isEmpty()) {
        RateiaCustoOrdemCompra(codigo);
    }
    MostraDistribuicao();
}

void TF_Nota_Entrada_DE_PARA_Produtos::RateiaCustoOrdemCompra(qint64 codigoMaterial)
{
    const QString material = QString::number(codigoMaterial);
    // The filter has to come first: the emptiness test below then speaks of this material's rows
    // and not of the whole table.
    FiltraDistribuicao(material);
    if (!RxMDistribuicaoCusto.IsEmpty())
        return;  // a split already made is kept
    // The split read here brings its own descriptions.
    const QScopedValueRollback<bool> gerando(gerandoRateio_, true);
    ItemRateioCusto item = ItemRateioAtual();
    // The split is made for the material passed in, whatever code the current item carries.
    item.produtoPara = material;
    AcrescentaLinhasCusto(RateioOrdemCompraItem(item,
                                                LeRateioOrdensCompra(korva::BancoCompartilhado(), OrdensCompraListadas(), codigoMaterial,
                                                                     imp_.categoria.ordemCompraDireta == 1),
                                                versao_ == VersaoImportacao::V3));
}

void TF_Nota_Entrada_DE_PARA_Produtos::MostraDistribuicao()
{
    // A material of direct application shows its cost split.
    if (RxMemoryData.IsEmpty() || RxMemoryData.FieldByName("AplicacaoDireta")->AsInteger() != 1) {
        GBDistribuicao->setVisible(false);
        return;
    }
    // The filter is set before the panel appears, so it opens with this material's rows.
    FiltraDistribuicao(RxMemoryData.FieldByName("ProdutoPara")->AsString());
    GBDistribuicao->setVisible(true);
}
