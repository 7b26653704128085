/*
 * Checks and completes an item of an incoming invoice before it is posted. VerificaItemEntrada
 * drives the sequence over the item dataset, the switches in the context and the form's own
 * validations, and the first failure ends the post. Midway it calls BeforePostItemEntrada, which
 * converts the quantity, fills derived fields and settles the ICMS ST values that later steps
 * read. Steps both test and write fields, so their order is part of the result. LeVinculosDoItem
 * is separate: it loads flags about the documents linked to the invoice.
 */
#include "src/invoice_entry/VerificacaoItemEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/VerificacoesFiscais.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::nota_entrada {

using itens_entrada::CampoItem;
using itens_entrada::FormularioItemEntrada;
using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using namespace platform::ui;

namespace {

constexpr int kPaisBrasil = 55;

// The result is dereferenced without a test, so this is for columns the dataset must have;
// optional columns go through FindField and a null check.
platform::db::Field* F(const DataSet& d, const char* campo) { return d.FieldByName(campo); }

bool Vazio(const DataSet& d, const char* campo) { return F(d, campo)->IsNull() || F(d, campo)->AsString().isEmpty(); }

Decimal Num(const DataSet& d, const char* campo) { return F(d, campo)->AsDecimal(); }

// Shows a refusal and aborts; a check the Multi CT-e import records raises
// its text instead while that import runs.
[[noreturn]] void Recusa(const ContextoItemEntrada& c, bool multi, const QString& texto, MsgDlgType tipo = mtError,
                         const std::function<void()>& depois = {})
{
    // With multi false the dialog appears even while the import runs. In the import path the
    // specific text and the follow-up action are both dropped in favour of the fixed inconsistency
    // text.
    if (multi && c.importacaoMultiCTe)
        throw platform::Exception(QString::fromUtf8(kMultiCTeInconsistente));
    MessageDlg(texto, tipo, {mbOK});
    // Runs after the message is closed and before the abort, the last moment at which focus can be
    // moved to the field at fault.
    if (depois)
        depois();
    platform::Abort();
}

// Applies to import invoices; the caller tests c.importacao first. The conditions are evaluated
// together when the table is built, and nothing in the item is changed.
void ChecaImportacao(DataSet& item, const ContextoItemEntrada& c, FormularioItemEntrada& f)
{
    struct Exigencia {
        bool falta;
        CampoItem campo;
        const char* mensagem;
    };
    // Table order is the order in which the user meets the messages. The import tax base must
    // differ from 0, while customs expenses and IOF need only be filled, so an explicit 0 is
    // accepted there.
    const Exigencia exigencias[] = {
        {F(item, "TIPO_DI")->IsNull(), CampoItem::TipoDi, "Para nota de importação é necessário informar o Tipo DI!"},
        {Vazio(item, "NUMERO_DI"), CampoItem::NumeroDi, "Para nota de importação é necessário informar o Número DI!"},
        {Vazio(item, "DATA_REGISTRO_DI"), CampoItem::DataRegistroDi,
         "Para nota de importação é necessário informar a Data Registro DI!"},
        {Vazio(item, "ID_ENTIDADE_EXPORTADOR"), CampoItem::Exportador, "Código do exportador incorreto ou não informado!"},
        {Vazio(item, "UF_DESEMBARACO"), CampoItem::UfDesembaraco,
         "Para nota de importação é necessário informar a UF Desembaraço!"},
        {Vazio(item, "LOCAL_DESEMBARACO"), CampoItem::LocalDesembaraco,
         "Para nota de importação é necessário informar o Local Desembaraço!"},
        {Vazio(item, "DATA_DESEMBARACO"), CampoItem::DataDesembaraco,
         "Para nota de importação é necessário informar a Data Desembaraco!"},
        {Num(item, "BASE_CALCULO_IMPORTACAO") == 0, CampoItem::BaseImportacao,
         "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!"},
        {F(item, "DESPESAS_ADUANEIRAS")->IsNull(), CampoItem::DespesasAduaneiras,
         "Para nota de importação é necessário informar o valor de despesas aduaneiras!"},
        {F(item, "IOF")->IsNull(), CampoItem::Iof,
         "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!"},
    };
    // Recusa does not return, so one message is shown per attempt even if several fields are
    // missing.
    for (const Exigencia& e : exigencias)
        if (e.falta)
            Recusa(c, false, QString::fromUtf8(e.mensagem), mtWarning, [&] { f.FocaCampo(e.campo); });
}

// The column name is spliced into the text because a bind parameter cannot stand for a column;
// callers pass literals, and the code itself is bound.
QVariant LinhaSituacaoIcms(const QVariant& cst, const char* coluna)
{
    return korva::sql::Valor(QStringLiteral("SELECT %1 FROM KORVA_FIS.SITUACAO_TRIBUTARIA\n"
                                        " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST")
                             .arg(QLatin1String(coluna)),
                         {{"CST", cst}});
}

// The aggregate asset the item form chose (by its id): its code and name.
void MostraAgregado(DataSet& item)
{
    const auto* id = item.FindField("ID_AGREGADO");
    auto* codigo = item.FindField("CODIGO_AGREGADO");
    auto* descricao = item.FindField("DESC_AGREGADO");
    // A dataset without these three columns is left alone.
    if (!id || !codigo || !descricao)
        return;
    // No id means no aggregate, so a code and name left from an earlier choice are removed.
    if (id->IsNull()) {
        codigo->Clear();
        descricao->SetAsString(QString());
        return;
    }
    const auto bem = korva::sql::Abre(QStringLiteral("SELECT CODIGO_BEM, DESCRICAO FROM KORVA_FIS.BEM WHERE ID_BEM = :ID_BEM"),
                                      {{"ID_BEM", id->Value()}});
    // An id with no matching asset leaves the code and name as they were.
    if (bem->IsEmpty())
        return;
    codigo->SetValue(bem->FieldByName("CODIGO_BEM")->Value());
    descricao->SetValue(bem->FieldByName("DESCRICAO")->Value());
}

// The aggregate asset typed by its code: its id and name (none typed: both cleared).
void MostraAgregadoPorCodigo(DataSet& item)
{
    auto* codigo = item.FindField("CODIGO_AGREGADO");
    auto* id = item.FindField("ID_AGREGADO");
    auto* descricao = item.FindField("DESC_AGREGADO");
    if (!codigo || !id || !descricao)
        return;
    // The code is the source here, so clearing it also removes the link stored in ID_AGREGADO.
    if (codigo->IsNull()) {
        descricao->SetAsString(QString());
        id->Clear();
        return;
    }
    const auto bem = korva::sql::Abre(QStringLiteral("SELECT ID_BEM, DESCRICAO FROM KORVA_FIS.BEM WHERE CODIGO_BEM = :CODIGO_BEM"),
                                      {{"CODIGO_BEM", codigo->Value()}});
    // An unknown code raises no refusal here; the id and name keep their former values.
    if (bem->IsEmpty())
        return;
    descricao->SetValue(bem->FieldByName("DESCRICAO")->Value());
    id->SetValue(bem->FieldByName("ID_BEM")->Value());
}

// The asset's brand and model typed by code become their ids (the model
// within the brand).
void DefineMarcaModeloBem(DataSet& item)
{
    // The brand goes first because the model lookup below filters by the ID_MARCA_BEM written
    // here. A null code leaves the stored id untouched.
    const auto* marca = item.FindField("CODIGO_MARCA_BEM");
    if (marca && !marca->IsNull())
        F(item, "ID_MARCA_BEM")
            ->SetValue(RetornaValorCampo(QStringLiteral("KORVA_FIS.MARCA_BEM"), QStringLiteral("ID_MARCA_BEM"),
                                         QStringLiteral("CODIGO_MARCA_BEM"), {}, marca->Value()));
    const auto* modelo = item.FindField("CODIGO_MODELO_BEM");
    // The same model code may be looked up under different brands: with brand id 12 the filter is
    // "ID_MARCA_BEM = 12", and with no brand it accepts just models that have none.
    if (modelo && !modelo->IsNull())
        F(item, "ID_MODELO_BEM")
            ->SetValue(RetornaValorCampo(QStringLiteral("KORVA_FIS.MODELO_BEM"), QStringLiteral("ID_MODELO_BEM"),
                                         QStringLiteral("CODIGO_MODELO_BEM"),
                                         F(item, "ID_MARCA_BEM")->IsNull()
                                             ? QStringLiteral("ID_MARCA_BEM IS NULL")
                                             : QStringLiteral("ID_MARCA_BEM = %1")
                                                   .arg(F(item, "ID_MARCA_BEM")->AsLargeInt()),
                                         modelo->Value()));
}

}  // namespace

// Returning normally lets the post go on; a refusal leaves by exception, so values already written
// to the item stay in the dataset.
void VerificaItemEntrada(DataSet& item, const ContextoItemEntrada& c, FormularioItemEntrada& f)
{
    const auto* selecionado = F(item, "SELECIONADO");
    // Ticking or unticking an item is not an edit of its contents: a change of SELECIONADO to a
    // non-null value, selection mode or an item without material leaves before the checks and the
    // derived fields.
    if ((!selecionado->IsNull() && selecionado->Value() != selecionado->OldValue()) || c.vSelecao
        || F(item, "CODIGO_MATERIAL")->IsNull())
        return;

    // Quantity matters when the item moves stock, requires a purchase order or belongs to an
    // expense contract. Complement and ICMS transfer invoices are exempt: quantity 0 with estoque
    // = 1 is refused, but passes once NotaComplemento() is not 0.
    if (Num(item, "QUANTIDADE_UND") <= 0 && (c.estoque != 0 || c.obrigaOrdemCompra != 0 || c.contratoDespesa != 0)
        && f.NotaComplemento() == 0 && f.NotaTransferenciaIcms() == 0)
        Recusa(c, true,
               QStringLiteral("Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o "
                              "fator de conversão(Cadastro do Material) da unidade de medida informada!"),
               mtError, [&] { f.FocaCampo(CampoItem::QuantidadeCompra); });

    // The rules on operation nature, deferral, credit and tax situation apply to this country
    // alone. A country code that is empty or not numeric converts to 0 and skips the block.
    if (c.codigoPais.toInt() == kPaisBrasil) {
        const QVariant natureza = F(item, "CODIGO_NATUREZA_OPERACAO")->Value();
        // The Multi CT-e import bypasses this one validation; those that follow still run. A false
        // from the form aborts with no message from here.
        if (!c.importacaoMultiCTe && !f.ValidaCFOPEntrada(natureza))
            platform::Abort();
        const Decimal diferido = Num(item, "ICMS_DIFERIDO");
        // Both limits are accepted: 0 and 100 pass, 100.01 and -1 do not.
        if (diferido > 100)
            Recusa(c, true,
                   QStringLiteral("Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"));
        if (diferido < 0)
            Recusa(c, true,
                   QStringLiteral(
                       "Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"));
        // The credit columns are optional in the dataset; an absent one reaches the validation as
        // an invalid QVariant.
        const auto* base = item.FindField("CODIGO_BASE_CREDITO");
        const auto* tipo = item.FindField("CODIGO_TIPO_CREDITO");
        if (!f.ValidaBaseCreditoCFOP(base ? base->Value() : QVariant(), natureza)
            || !f.ValidaTipoCreditoCFOP(tipo ? tipo->Value() : QVariant(), natureza))
            platform::Abort();
        const QString pis = F(item, "SITUACAO_TRIBUTARIA_PIS")->AsString();
        // The || chain stops at the first validation that fails, so the ones after it are not
        // called. The PIS situation serves for COFINS too, which BeforePostItemEntrada later
        // copies from it.
        if (!f.ValidaTributacaoICMS(F(item, "CODIGO_SITUACAO_TRIBUTARIA")->AsString(), c.sequencialCategoria.toString(),
                                    c.nfeTransferenciaIcms)
            || !f.ValidaTributacaoIPI(F(item, "SITUACAO_TRIBUTARIA_IPI")->AsString())
            || !f.ValidaTributacaoPISCOFINS(pis) || !f.ValidaPISCOFINSPessoaFisica(pis, c.codigoFornecedor))
            platform::Abort();
    }
    // Checked before the asset calls below, so a wrong instalment sum aborts before the form is
    // asked to update or generate the asset.
    if (!f.ValidaSomaParcelaCIAPBem())
        platform::Abort();
    if (item.State() == DataSetState::Edit)
        f.AtualizaDadosBemPatrimonio();
    else if (item.State() == DataSetState::Insert)
        f.GerarBem();
    // Tested for invoices of every kind, not just imports. An empty state passes here, and
    // ChecaImportacao demands one when the invoice is an import.
    if (F(item, "UF_DESEMBARACO")->AsString() == u"EX")
        Recusa(c, true, QStringLiteral("UF do desembaraço deve ser diferente de EX!"), mtWarning,
               [&] { f.FocaCampo(CampoItem::UfDesembaraco); });
    f.ValorUnitario();
    f.VerificaSituacao(F(item, "CODIGO_SITUACAO_TRIBUTARIA")->AsString(), F(item, "SITUACAO_TRIBUTARIA_IPI")->AsString(),
                       F(item, "SITUACAO_TRIBUTARIA_PIS")->AsString());
    // The apportionment is checked when the cost object switch is on or the item is for direct
    // application. VerificaRateioItem is an optional callback; with none set, the step is skipped.
    const auto* aplicacaoDireta = item.FindField("APLICACAO_DIRETA");
    if ((c.objetoCustoItemNotaEntrada == 1 || (aplicacaoDireta && aplicacaoDireta->AsInteger() == 1))
        && c.VerificaRateioItem && !c.VerificaRateioItem())
        platform::Abort();
    // The context tells which side the user filled. Taking the wrong one would lose data:
    // MostraAgregado with a null id would erase a code just typed.
    if (c.agregadoPorCodigo)
        MostraAgregadoPorCodigo(item);
    else
        MostraAgregado(item);
    if (c.importacao == 1)
        ChecaImportacao(item, c, f);
    // A unit value of exactly 0 passes; only a negative one is refused.
    if (Num(item, "VALOR_UNITARIO") < 0)
        Recusa(c, true,
               QStringLiteral("O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de "
                              "desconto do item não está maior que o Total de Produtos/Serviços!"),
               mtWarning);
    // Must stay ahead of the ST operation lookup below, which adds up VALOR_ICMS_ST and
    // VALOR_ICMS_ST_RETIDO: this call may set the first to 0 or refuse the item for lack of the
    // second.
    BeforePostItemEntrada(item, c, f);

    // The material must come back in one of the invoice's bulletins; its
    // return reason tells whether the loss is of weight only.
    const QVariant nota = F(item, "SEQUENCIAL_NOTA_ENTRADA")->Value();
    int quebraPesoLocal = 0;
    // Writes through to the caller's variable when there is one, else to a local. The reset that
    // follows keeps the answer for a previous item from exempting this one from the box count.
    int& quebraPeso = c.quebraPeso ? *c.quebraPeso : quebraPesoLocal;
    quebraPeso = 0;
    if (c.solicitaBoletimOcorrencia == 1) {
        // The left join and NVL return 0 for a bulletin without a reason, so a null result can
        // only mean that no bulletin of the invoice holds the material. If several items match,
        // the one with the lowest id decides.
        const QVariant motivo = korva::sql::Valor(QStringLiteral(R"SQL(SELECT NVL(M.QUEBRA_PESO, 0)
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI
  JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV B ON B.ID_BOLETIM_OCORRENCIA_DEV = BI.ID_BOLETIM_OCORRENCIA_DEV
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND P.CODIGO_MATERIAL = :MATERIAL
 ORDER BY BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM
 LIMIT 1)SQL"),
                                                  {{"NOTA", nota}, {"MATERIAL", F(item, "CODIGO_MATERIAL")->Value()}});
        if (!motivo.isValid() || motivo.isNull())
            Recusa(c, true, QStringLiteral("O Material deverá pertencer ao Boletim de Ocorrência selecionado! "));
        quebraPeso = motivo.toInt();
    }

    // An item that generates no CIAP carries no original value. One that does, but outside asset
    // control, keeps the value typed.
    if (Num(item, "GERAR_CIAP_BEM") != 1) {
        F(item, "VALOR_ORIGINAL_CIAP_BEM")->SetAsInteger(0);
    } else if (f.ControlePatrimonial() == 1) {
        const QString operacao = f.OperacaoControlePatrimonial();
        // For these two operations the original value is by definition the base value, so whatever
        // was typed is overwritten.
        if (operacao == u"A" || operacao == u"R") {
            F(item, "VALOR_ORIGINAL_CIAP_BEM")->SetValue(F(item, "VALOR_BASE_CIAP_BEM")->Value());
        } else if (operacao == u"T") {
            // Operation T depends on a typed value, and 0 counts as not informed.
            if (Num(item, "VALOR_ORIGINAL_CIAP_BEM") == 0)
                Recusa(c, true, QStringLiteral("Por Favor Informe o Valor Original do CIAP!"));
            // With 36 instalments and a base of 1000, an original value of 1000 is refused and
            // 1200 passes. From 48 instalments on, a value other than 0 is enough.
            if (Num(item, "NUMERO_PARCELA_CIAP_BEM") < 48
                && Num(item, "VALOR_BASE_CIAP_BEM") >= Num(item, "VALOR_ORIGINAL_CIAP_BEM")) {
                // Zeroed before the refusal, so posting again without retyping it stops at the
                // check above that asks for the value.
                F(item, "VALOR_ORIGINAL_CIAP_BEM")->SetAsInteger(0);
                Recusa(c, true,
                       QStringLiteral("O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a "
                                      "Quantidade de Parcelas é menor que 48. Por Favor Verifique!"));
            }
        }
    }
    if (Num(item, "IMPRIME_OBS_LIVROS") == 1
        && (Vazio(item, "IMPRIME_OBS_CST_ICMS_NOTA") || Vazio(item, "IMPRIME_OBS_ALIQUOTA_ICMS")
            || Vazio(item, "IMPRIME_OBS_ALIQUOTA_REDUCAO") || Vazio(item, "IMPRIME_OBS_BASE_CALCULO_ICMS")
            || Vazio(item, "IMPRIME_OBS_VALOR_ICMS")))
        Recusa(c, false,
               QStringLiteral("Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos "
                              "referente ao ICMS da nota do fornecedor!"));

    // Boxes or pieces, unless the loss is of weight; with the auxiliary
    // quantity asked for, only when a bulletin returns an order item shipped loose.
    const bool caixasExigidas =
        c.informarQtdeAuxMovEstoque != 1
        || korva::sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
  JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
                               AND IP.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND IP.MODO_EMBARQUE = 'L')SQL"),
                              {{"NOTA", nota}});
    // Depends on quebraPeso from the bulletin step above: a weight-only loss (a value other than
    // 0) may have 0 boxes. Without bulletins it stays 0, so the count is required whenever the box
    // switch and caixasExigidas hold.
    if (quebraPeso == 0 && c.utilizaQuantidadeCaixa == 1 && caixasExigidas && Num(item, "QUANTIDADE_CAIXA") <= 0)
        Recusa(c, false,
               c.solicitaBoletimOcorrencia == 1
                   ? QStringLiteral("Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da "
                                    "Devolução informado neste Item do B.O. não estiver configurado como Quebra de Peso! ")
                   : QStringLiteral("A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!"));

    // The function has already shown its own message when it returns an empty name, so the abort
    // adds none.
    const QString almoxarifado = ValidaAlmoxarifado(F(item, "CODIGO_ALMOXARIFADO")->Value(), c.codigoEmpresa,
                                                    F(item, "CODIGO_MATERIAL")->Value());
    if (almoxarifado.isEmpty())
        platform::Abort();
    if (auto* nome = item.FindField("NOME_ALMOXARIFADO"))
        nome->SetAsString(almoxarifado);

    // FindField is tested ahead of F because the intermediary column may be absent from the
    // dataset; the requirement then does not apply.
    if (f.IntermediadorExigido() && item.FindField("IMPORT_ID_ENTIDADE_INTER")
        && F(item, "IMPORT_ID_ENTIDADE_INTER")->IsNull())
        Recusa(c, false, QStringLiteral("Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!"),
               mtWarning, [&] { f.FocaCampo(CampoItem::Intermediador); });

    // The link to the outgoing invoice exists only for categories that record returns against a
    // remittance. For the others it is cleared, so a link chosen earlier is not saved with the
    // item.
    if (c.realizaApontamentoRetornoNotaRemessa == 1) {
        if (Num(item, "SEQUENCIAL_NOTA_SAIDA") == 0)
            Recusa(c, false,
                   QStringLiteral("Operação não permitida! A Categoria Nota Entrada está configurada para Realizar "
                                  "apontamento de Retorno por Nota de Remessa, portanto, torna-se obrigatório o "
                                  "preenchimento da Nota Remessa!"),
                   mtError, [&] { f.FocaCampo(CampoItem::NotaRemessa); });
    } else {
        F(item, "SEQUENCIAL_NOTA_SAIDA")->Clear();
    }

    const auto* natureza = F(item, "CODIGO_NATUREZA_OPERACAO");
    const auto* operacaoSt = F(item, "OPERACAO_ST_DIEF");
    // The operation is derived again when the nature changed and the operation did not: going from
    // 1102 to 1403 triggers the lookup, unless the user also picked another operation in the same
    // edit, which is then kept. A null old value reads as 0, so a first nature counts as a change.
    if (natureza->OldValue().toDouble() != natureza->AsFloat()
        && operacaoSt->OldValue().toDouble() == operacaoSt->AsFloat()) {
        const QVariant codigo =
            RetornaOperacaoSTDief(QStringLiteral("'DE','FE'"), natureza->AsFloat(),
                                  (Num(item, "VALOR_ICMS_ST") + Num(item, "VALOR_ICMS_ST_RETIDO")).ToDouble());
        F(item, "OPERACAO_ST_DIEF")->SetValue(codigo);
    }

    const QVariant cst = F(item, "CODIGO_SITUACAO_TRIBUTARIA")->Value();
    // An item without an ICMS situation skips both checks here.
    if (!cst.isNull() && cst.isValid() && !cst.toString().isEmpty()) {
        const QVariant reducao = LinhaSituacaoIcms(cst, "NVL(CODIGO_TIPO_REDUCAO, 0)");
        // NVL turns an empty reduction type into 0 for a code that exists, so null means the code
        // is not in the table.
        if (reducao.isNull())
            Recusa(c, true, QStringLiteral("Código Situação Tributária ICMS inválido!"));
        // A reduction type above 0 makes REDUCAO_ICMS mandatory; a type of 0 places no demand on
        // it.
        if (reducao.toDouble() > 0 && Num(item, "REDUCAO_ICMS") == 0)
            Recusa(c, true,
                   QStringLiteral("Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário "
                                  "informar a Aliquota de Redução."),
                   mtError, [&] { f.FocaCampo(CampoItem::ReducaoIcms); });
    }
    // A differential of 6 with an internal rate of 0 is refused under form D; with no
    // differential, or under another form, the internal rate may stay empty.
    if (c.formaCalculoDifal == u"D" && Num(item, "DIFERENCIAL_ALIQUOTA") > 0 && Num(item, "ALIQUOTA_ICMS_INTERNO") <= 0)
        Recusa(c, true,
               QStringLiteral("Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna "
                              "referente ao Diferencial de Alíquota."),
               mtError, [&] { f.FocaCampo(CampoItem::AliquotaIcmsInterno); });
}

// Fills what the item derives from other fields and checks lots and ICMS ST. VerificaItemEntrada
// calls it after its first group of checks; a refusal here also aborts that caller.
void BeforePostItemEntrada(DataSet& item, const ContextoItemEntrada& c, FormularioItemEntrada& f)
{
    // The database function converts the received quantity from the entry unit for this material.
    const Decimal quantidade =
        korva::sql::Abre(QStringLiteral("SELECT pkg_conta_corrente_estoque.quantidade_convertida(:CODIGO_MATERIAL, "
                                     ":QUANTIDADE_UND, :UNIDADE_ENTRADA) QTDE"),
                      {{"CODIGO_MATERIAL", F(item, "CODIGO_MATERIAL")->Value()},
                       {"QUANTIDADE_UND", F(item, "QUANTIDADE_UND")->AsDecimalString()},
                       {"UNIDADE_ENTRADA", F(item, "UNIDADE_ENTRADA")->Value()}})
            ->FieldByName("QTDE")
            ->AsDecimal();
    // A conversion of 0 or less is not used; the item's own QUANTIDADE_CONVERSAO takes its place.
    if (quantidade > 0)
        F(item, "QUANTIDADE")->SetAsDecimal(quantidade);
    else
        F(item, "QUANTIDADE")->SetValue(F(item, "QUANTIDADE_CONVERSAO")->Value());

    const auto* lote = item.FindField("UTILIZA_LOTE_VALIDADE");
    // Lots are compared when an existing item is edited, outside the form's add action: 10 units
    // with lots adding up to 8 do not match. The total is looked up by the item's sequence.
    if (lote && lote->AsString() == u"S" && item.State() == DataSetState::Edit && !f.ClickAdiciona()
        && f.TotalLote(F(item, "SEQUENCIAL_ITEM_ENTRADA")->Value()) != Num(item, "QUANTIDADE_UND")) {
        // During the import a mismatch is logged, if a logger is set, and the post carries on;
        // outside it the same mismatch refuses the item.
        if (c.importacaoMultiCTe) {
            if (c.GravaLogErroMultiCTE)
                c.GravaLogErroMultiCTE();
        } else {
            Recusa(c, false, QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"));
        }
    }

    DefineMarcaModeloBem(item);
    if (f.ControlePatrimonial() == 1) {
        const auto* categoria = item.FindField("ID_CATEGORIA_BEM");
        auto* calcula = item.FindField("CALCULAR_DEPRECIACAO");
        // The depreciation flag follows the category and replaces what the item held; without a
        // category it is left as it is.
        if (categoria && calcula && !categoria->IsNull())
            calcula->SetValue(RetornaValorCampo(QStringLiteral("korva_fis.categoria"),
                                                QStringLiteral("calcular_depreciacao"), QStringLiteral("id_categoria"),
                                                {}, categoria->Value()));
        // The base goes to 0 with the CIAP switch off; VerificaItemEntrada does the same with the
        // original value afterwards.
        if (Num(item, "GERAR_CIAP_BEM") == 0)
            F(item, "VALOR_BASE_CIAP_BEM")->SetAsInteger(0);
    }

    // A value other than 0 skips the whole ST block, both the requirements and the zeroing of
    // fields.
    if (c.ressarcimentoSt == 0) {
        // The situation code decides which of the two sets of ST fields the item may carry. A code
        // without a row converts to 0 and is treated as having no ST.
        const bool comSt = LinhaSituacaoIcms(F(item, "CODIGO_SITUACAO_TRIBUTARIA")->Value(),
                                             "SUBSTITUICAO_TRIBUTARIA")
                               .toInt()
                           == 1;
        auto falta = [&](const char* campo) { return Num(item, campo) == 0; };
        // A condition that holds does not return, so the assignments after a group of calls are
        // reached only when that group passed.
        auto exige = [&](bool condicao, const char* texto, CampoItem campo) {
            if (condicao)
                Recusa(c, false, QString::fromUtf8(texto), mtError, [&] { f.FocaCampo(campo); });
        };
        if (comSt) {
            exige(falta("BASE_CALCULO_ICMS_ST"), "Informe Base Calculo ICMS ST ", CampoItem::BaseIcmsSt);
            exige(falta("ALIQUOTA_ICMS_ST"), "Informe Aliquota ICMS ST ", CampoItem::AliquotaIcmsSt);
            exige(falta("VALOR_ICMS_ST"), "Informe Valor ICMS ST ", CampoItem::ValorIcmsSt);
            // Runs once the three ST fields are known to be filled; the format and the retained
            // figures belong to the other branch and are emptied so the two sets do not mix.
            F(item, "FORMATO_ICMS_ST_RETIDO")->Clear();
            for (const char* campo : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
                F(item, campo)->SetAsInteger(0);
        } else {
            // VALOR_ICMS_ST is left out of this list because the format rules below still need it.
            for (const char* campo : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
                F(item, campo)->SetAsInteger(0);
            const int formato = F(item, "FORMATO_ICMS_ST_RETIDO")->AsInteger();
            // Format 2 discards the ST value and relies on the retained fields instead; a null
            // value becomes 0, so the comparison below has a number to work on.
            if (formato == 2 || F(item, "VALOR_ICMS_ST")->IsNull())
                F(item, "VALOR_ICMS_ST")->SetAsInteger(0);
            // An ST value of 50 with no format is refused. With format 1 the 50 stays and a
            // retained value is required; with format 2 it has become 0, and the retained base,
            // rate and value are all required.
            exige(Num(item, "VALOR_ICMS_ST") > 0 && formato != 1 && formato != 2,
                  "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório "
                  "Informar o Formato!",
                  CampoItem::FormatoIcmsSt);
            exige(formato == 2 && (falta("BASE_CALCULO_ICMS_ST_RETIDO") || falta("ALIQUOTA_ICMS_ST_RETIDO")),
                  "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
                  "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
                  CampoItem::BaseIcmsSt);
            exige((formato == 1 || formato == 2) && falta("VALOR_ICMS_ST_RETIDO"),
                  "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o "
                  "valor de ICMS ST!",
                  CampoItem::ValorIcmsSt);
        }
    }

    // COFINS has no situation of its own at this point: it follows PIS, and a different value
    // already in the field is overwritten.
    F(item, "SITUACAO_TRIBUTARIA_COFINS")->SetValue(F(item, "SITUACAO_TRIBUTARIA_PIS")->Value());
    F(item, "ALIQUOTA_PIS")->SetValue(F(item, "ALIQUOTA_PERCENTUAL_PIS")->Value());
    F(item, "ALIQUOTA_COFINS")->SetValue(F(item, "ALIQUOTA_PERCENTUAL_COFINS")->Value());
    // The COFINS base is shared with PIS unless the invoice has highlighted ICMS, in which case
    // the item keeps its own.
    if (Num(item, "VALOR_ICMS_DESTACADO_NFE") == 0)
        F(item, "BASE_CALCULO_COFINS")->SetValue(F(item, "BASE_CALCULO_PIS")->Value());
}

// Returns the warehouse name, or an empty text after showing why it was refused; callers must
// treat empty as failure.
QString ValidaAlmoxarifado(const QVariant& CodigoAlmoxarifado, const QVariant& CodigoEmpresa,
                           const QVariant& CodigoMaterial)
{
    // The inner join needs both a warehouse of the company and a stock record of the material in
    // it, so an empty result covers either cause and the message names both.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG# 1707*/ A.Nome, A.Codigo_Almoxarifado, E.ativo
  FROM KORVA_MAT.V_ALMOXARIFADO A
  JOIN KORVA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
 WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND A.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO)SQL"),
                                {{"CODIGO_EMPRESA", CodigoEmpresa},
                                 {"CODIGO_MATERIAL", CodigoMaterial},
                                 {"CODIGO_ALMOXARIFADO", CodigoAlmoxarifado}});
    const QString almoxarifado = FloatToStr(CodigoAlmoxarifado.toDouble());
    const QString material = FloatToStr(CodigoMaterial.toDouble());
    if (q->IsEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao material "
                                  "%3! Por favor, verifique! ")
                       .arg(almoxarifado, FloatToStr(CodigoEmpresa.toDouble()), material),
                   mtError, {mbOK});
        return {};
    }
    // The flag comes from the stock record, so a warehouse can be off for one material and still
    // serve another.
    if (q->FieldByName("ATIVO")->AsInteger() == 0) {
        MessageDlg(QStringLiteral("Operação não permitida! Almoxarifado %1 desativado para o Material %2! Verifique o "
                                  "cadastro de Materiais!")
                       .arg(almoxarifado, material),
                   mtError, {mbOK});
        return {};
    }
    return q->FieldByName("NOME")->AsString();
}

// The caller must set informarQtdeAuxMovEstoque in s beforehand, since it decides whether the last
// flag is loaded.
void LeVinculosDoItem(const QVariant& SequencialNota, itens_entrada::SituacaoDetalheItem& s)
{
    // The queries select the constant 1, so a missing row converts to 0 and reads as false.
    const auto existe = [&SequencialNota](const char* sql) {
        return korva::sql::Valor(QString::fromLatin1(sql), {{"NOTA", SequencialNota}}).toInt() == 1;
    };
    s.boletins = existe("SELECT 1 FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA LIMIT 1");
    s.ordensCompraEntregues =
        existe("SELECT 1 FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA LIMIT 1");
    // With the switch off, itensPedidoBoletim keeps the value it came with. The query uses the
    // same loose shipment condition as the box check in VerificaItemEntrada, and the two have to
    // stay in step.
    if (s.informarQtdeAuxMovEstoque == 1)
        s.itensPedidoBoletim = existe(R"SQL(SELECT 1
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
  JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
                               AND IP.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND IP.MODO_EMBARQUE = 'L'
 LIMIT 1)SQL");
}

}  // namespace korva::nota_entrada
