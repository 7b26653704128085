/*
 * Turns the entry category and the document model of an incoming invoice into header values and
 * display switches. AplicaRegrasCategoria reads the category, then the company's parameters, and
 * writes the header field by field; later writes replace earlier ones, so the order of its blocks
 * decides which series, species and number remain. AplicaModeloDocumento and AplicaModeloEnergia
 * do the same for the model code alone, sharing the code lists in ModeloDeTransporte and
 * ModeloDeEnergia. The header is passed in and changed in place, and nothing here posts it.
 */
#include "src/invoice_entry/RegrasCategoriaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::nota_entrada {

using platform::db::DataSet;

namespace {

// Writes a value or clears the field, so that a null column or an empty QVariant ({}) ends as a
// cleared field. Callers rely on this to erase fields by passing {}.
void Define(DataSet& c, const char* campo, const QVariant& valor)
{
    auto* f = c.FieldByName(campo);
    if (!valor.isValid() || valor.isNull())
        f->Clear();
    else
        f->SetValue(valor);
}

// The category with its model, its default series written in the model's
// layout, and the description only when the category is open to the user.
std::unique_ptr<platform::db::Query> LeCategoria(const QVariant& categoria)
{
    // TO_CHAR leaves a blank for the sign, which LTRIM removes: series 1 with the layout 000
    // becomes 001. The left join keeps a category that has no model; its model columns are then
    // null. DESCRICAO_PERMITIDA is null for an inactive category, or for one restricted to users
    // among whom the current one is not listed.
    return korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT C.*, M.CODIGO CODIGO_MODELO, M.DESCRICAO DESCRICAO_MODELO,
       M.ESPECIE_PADRAO, M.SERIE_PADRAO, M.FORMATO_SERIE,
       CASE WHEN M.FORMATO_SERIE IS NOT NULL AND M.SERIE_PADRAO IS NOT NULL
            THEN LTRIM(TO_CHAR(CAST(M.SERIE_PADRAO AS NUMERIC), M.FORMATO_SERIE)) END SERIE_FORMATADA,
       CASE WHEN C.ATIVA = 1 AND (NVL(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0
                 OR EXISTS (SELECT 1 FROM KORVA_MAT.CATEGORIA_ENTRADA_USUARIO U
                             WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA
                               AND UPPER(U.USUARIO) = korva.usuario()))
            THEN C.DESCRICAO END DESCRICAO_PERMITIDA
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)SQL"),
        {{"CATEGORIA", categoria}});
}

// Species and series of the company's own notes.
struct Parametros {
    QVariant serieMateriaPrima, especieMateriaPrima, serieDevolucao, especieDevolucao, serieProdutor, especieProdutor;
    // 1 turns on the numbering of the company's own returns; a null parameter reads as 0.
    int controlaNumeracao = 0;
};

Parametros LeParametros(const QVariant& empresa)
{
    Parametros p;
    auto q = korva::sql::Abre(QStringLiteral("SELECT * FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                          {{"CODIGO_EMPRESA", empresa}});
    // Without a parameter row the species and series stay invalid, and writing them through Define
    // clears the header fields.
    if (q->IsEmpty())
        return p;
    auto v = [&q](const char* c) { return q->FieldByName(c)->Value(); };
    p.serieMateriaPrima = v("SERIE_MATERIA_PRIMA");
    p.especieMateriaPrima = v("ESPECIE_MATERIA_PRIMA");
    p.serieDevolucao = v("SERIE_DEVOLUCAO_SAIDA");
    p.especieDevolucao = v("ESPECIE_DEVOLUCAO_SAIDA");
    p.serieProdutor = v("SERIE_NFE_ENT_PRODUTOR_RURAL");
    p.especieProdutor = v("ESPECIE_NFE_ENT_PRODUTOR_RURAL");
    p.controlaNumeracao = v("CONTROLA_NUMERACAO_NOTA").toInt();
    return p;
}

}  // namespace

QVariant ProximoNumeroProprio(const QVariant& CodigoEmpresa, const QVariant& Especie, const QVariant& Serie)
{
    // A single MAX runs over both tables, because outgoing invoices and the company's own entries
    // share one sequence. With 120 as the greatest outgoing number and 125 as the greatest 'D'
    // entry, the result is 126. MAX over no rows is null, which NVL turns into 0 before the
    // addition. A null species or series matches no row and so also gives 1.
    return korva::sql::Valor(QStringLiteral(R"SQL(SELECT NVL(MAX(NUMERO), 0) + 1 FROM (
    SELECT NOTA_SAIDA NUMERO FROM KORVA_MAT.NOTA_SAIDA
     WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ESPECIE = :ESPECIE AND SERIE = :SERIE
    UNION ALL
    SELECT NOTA_ENTRADA FROM KORVA_MAT.NOTA_ENTRADA
     WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ORIGEM = 'D' AND ESPECIE = :ESPECIE AND SERIE = :SERIE) NOTAS)SQL"),
                             {{"CODIGO_EMPRESA", CodigoEmpresa}, {"ESPECIE", Especie}, {"SERIE", Serie}});
}

bool ModeloDeTransporte(const QString& CodigoModelo)
{
    // Codes are compared as text, so the two digits must match exactly.
    return CodigoModelo == u"57" || CodigoModelo == u"63" || CodigoModelo == u"67";
}

bool ModeloDeEnergia(const QString& CodigoModelo)
{
    // The leading zero counts: "06" matches and "6" does not.
    return CodigoModelo == u"06" || CodigoModelo == u"28" || CodigoModelo == u"29" || CodigoModelo == u"66";
}

// Runs for new and for stored headers. The blocks under Contexto.nova fill in defaults; the others
// are applied again on each run, so a stored header can change too, for example when the amounts
// are zeroed or the unused partner is cleared.
ExibicaoCategoria AplicaRegrasCategoria(DataSet& c, const ContextoCategoria& ctx)
{
    ExibicaoCategoria e;
    auto campo = [&c](const char* nome) { return c.FieldByName(nome); };
    auto cat = LeCategoria(campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
    const bool achou = !cat->IsEmpty();
    auto col = [&cat](const char* nome) { return cat->FieldByName(nome)->Value(); };
    // A null switch converts to 0 and counts as off.
    auto um = [&](const char* nome) { return achou && col(nome).toInt() == 1; };

    // With an unchanged category a stored invoice keeps the name it was loaded with, even if the
    // category has since been deactivated or closed to this user.
    if (ctx.nova || ctx.categoriaMudou)
        Define(c, "NOME_CATEGORIA", achou ? col("DESCRICAO_PERMITIDA") : QVariant());
    if (!achou) {
        if (!ctx.telaAntiga) {
            Define(c, "NOTA_COMPLEMENTO", {});
            Define(c, "SERIE_COMPLEMENTO", {});
        }
        return e;
    }
    e.encontrada = true;
    // This switch only counts under the calculation METODO_M; under another method it is 0
    // whatever the category says.
    e.informarQtdeAuxMovEstoque = ctx.calculoFaturamento == u"METODO_M" ? col("INFORMAR_QTDE_AUX_MOV_ESTOQUE").toInt() : 0;
    e.nfeProdutorRural = col("NFE_PRODUTOR_RURAL").toInt();
    e.registroC100 = col("EFD_REGISTROC100").toInt();
    e.obrigatorioTituloPagar = col("OBRIGATORIO_TITULO_PAGAR").toInt();
    e.apontamentoRetornoRemessa = col("REALIZAR_APONTAMENTO_RET_REM").toInt();
    e.quantidadeCaixa = col("UTILIZA_QUANTIDADE_CAIXA").toInt();
    e.validaComissao = um("VALIDA_COMISSAO");
    e.validaComissaoCompra = um("VALIDA_COMISSAO_COMPRA");
    e.validaFechamentoFreteCompra = um("VALIDA_FECHAMENTO_FRETE_COMPRA");
    e.nfFrete = col("FRETE").toInt();
    e.nfeEstorno = col("NFE_ESTORNO").toInt();
    e.estoque = col("ESTOQUE").toInt();

    const QVariant imprimeNota = col("IMPRIME_NOTA_DEVOLUCAO");
    // These are copied only into a new header, so that a stored invoice keeps the model and series
    // it was saved with. CODIGO_MODELO_DOCUMENTO has to be written before the transport and
    // species rules below, which read it back from the header.
    if (ctx.nova) {
        Define(c, "EH_FRETE", col("FRETE"));
        Define(c, "CREDITO_CIAP", col("CREDITO_CIAP"));
        Define(c, "EXIGE_OS_MNT_APLICACAO_DIRETA", col("EXIGE_OS_MNT_APLICACAO_DIRETA"));
        Define(c, "CODIGO_MODELO_DOCUMENTO", col("CODIGO_MODELO"));
        Define(c, "DESCRICAO_MODELO_DOCUMENTO", col("DESCRICAO_MODELO"));
        Define(c, "ID_MODELO_DOCUMENTO_EFD", col("ID_MODELO_DOCUMENTO_EFD"));
        // The formatted series goes first; the plain default serves when the model has no layout.
        Define(c, "SERIE", col("SERIE_FORMATADA").isNull() ? col("SERIE_PADRAO") : col("SERIE_FORMATADA"));
    }
    // Written for stored headers as well, since SQLAlteraNotaEntrada has a parameter of this name
    // that decides whether the access key may change.
    Define(c, "IMPRIME_NOTA", imprimeNota);

    const Parametros param = LeParametros(campo("CODIGO_EMPRESA")->Value());
    // Replaces the model's series written just above. For a new header the numbering blocks
    // further down can write both fields again, which is why they repeat this rule.
    if (e.nfeProdutorRural == 1) {
        Define(c, "ESPECIE", param.especieProdutor);
        Define(c, "SERIE", param.serieProdutor);
    }

    e.creditoIcmsAtivoPermanente = col("CREDITO_ICMS_ATIVO_PERMANENTE").toInt();
    // A category that takes the permanent asset ICMS credit carries no amounts: the five fields
    // are set to 0 here, and the window locks them.
    e.valoresTravados = e.creditoIcmsAtivoPermanente == 1;
    if (e.valoresTravados)
        for (const char* valor : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
            campo(valor)->SetAsInteger(0);

    e.recepcaoProduto = um("SOLICITA_NUMERO_RECEPCAO");
    e.ufDestino = e.nfFrete == 1;
    if (!e.ufDestino)
        Define(c, "UF_DESTINO", {});

    const bool livroFiscal = um("LIVRO_FISCAL");
    const bool contaDebito = um("CONTA_DEBITO");
    e.abaImpostos = livroFiscal || contaDebito;
    e.grupoIcms = livroFiscal || um("INCLUIR_ESC_PIS_COFINS");
    e.grupoOutrosImpostos = contaDebito;
    e.abaHistoricoBem = um("INFORMAR_EQUIPAMENTO_ITEM");
    e.abaInvoices = um("UTILIZA_INVOICE");

    // Only the first switch found on counts, in this order: occurrence report, supply order,
    // expense contract. Each of them hides the purchase order, which shows by default.
    if (um("SOLICITAR_BOLETIM_OCORRENCIA")) {
        e.boletimOcorrencia = true;
        e.ordemCompra = false;
        e.solicitaBoletimOcorrencia = 1;
    } else if (um("EXIGE_ORDEM_ABASTECIMENTO")) {
        e.ordemCompra = false;
        e.ordemAbastecimento = true;
        e.exigeOrdemAbastecimento = 1;
    } else if (um("CONTRATO_DESPESA")) {
        e.ordemCompra = false;
        e.contratoDespesas = true;
        e.contratoDespesa = 1;
    }
    // Comes after the chain because it overrides the occurrence report chosen there. The supply
    // order and expense contract flags keep what the chain gave them.
    if (um("EXIGE_ORDEM_COMPRA_ANIMAIS")) {
        e.boletimOcorrencia = false;
        e.ordemCompra = false;
        e.solicitaBoletimOcorrencia = 0;
        e.ordemCompraAnimais = true;
    }
    e.abaContabil = ctx.utilizaObjetoCusto == 1;

    const bool importacao = um("IMPORTACAO");
    // The model code is read from the header and not from the category, so a stored invoice is
    // judged by its own model.
    e.abaTransporte = um("REGISTRO_88_GRF") || importacao || e.nfeEstorno == 1
                      || ModeloDeTransporte(campo("CODIGO_MODELO_DOCUMENTO")->AsString());
    e.volumes = e.abaTransporte && (importacao || e.nfeEstorno == 1);

    e.devolucao = um("DEVOLUCAO");
    // The invoice has one partner: a return keeps the client and loses the supplier, and other
    // categories do the opposite.
    Define(c, e.devolucao ? "CODIGO_FORNECEDOR" : "CODIGO_CLIENTE", {});

    e.origem = um("NOTA_COMPLEMENTO");
    if (!e.origem) {
        Define(c, "NOTA_COMPLEMENTO", {});
        Define(c, "SERIE_COMPLEMENTO", {});
    }

    const bool emiteNota = imprimeNota.toInt() == 1;
    // Numbers a return the company prints itself. A number already in the header is kept, so
    // running the rules again does not move it. If the NF-e block below also applies, it replaces
    // series, species and number.
    if (e.devolucao && ctx.nova && emiteNota && param.controlaNumeracao == 1) {
        Define(c, "SERIE", param.serieMateriaPrima);
        Define(c, "ESPECIE", param.especieMateriaPrima);
        if (campo("NOTA_ENTRADA")->IsNull())
            Define(c, "NOTA_ENTRADA", ProximoNumeroProprio(campo("CODIGO_EMPRESA")->Value(), param.especieMateriaPrima,
                                                           param.serieMateriaPrima));
    }
    // With NF-e in use, a note the company prints takes its number from the database function. A
    // stored one is only marked as numbered by the company, and its number stays.
    if (ctx.utilizaNfe == 1 && emiteNota) {
        if (ctx.nova) {
            QString tipo = e.devolucao ? QStringLiteral("DS") : QStringLiteral("NE");
            // The rural producer's type wins over both others, also for a return.
            if (e.nfeProdutorRural == 1)
                tipo = QStringLiteral("NEP");
            const QVariant numero = korva::sql::Valor(
                QStringLiteral("SELECT KORVA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA, :TIPO_NOTA)"),
                {{"CODIGO_EMPRESA", campo("CODIGO_EMPRESA")->Value()}, {"TIPO_NOTA", tipo}});
            // Series and species have to agree with the type the number was asked for, hence the
            // same order of choice: return or own entry first, then the producer's over either.
            Define(c, "SERIE", e.devolucao ? param.serieDevolucao : param.serieMateriaPrima);
            Define(c, "ESPECIE", e.devolucao ? param.especieDevolucao : param.especieMateriaPrima);
            if (e.nfeProdutorRural == 1) {
                Define(c, "SERIE", param.serieProdutor);
                Define(c, "ESPECIE", param.especieProdutor);
            }
            // Unlike the return numbering above, this replaces a number already in the header.
            Define(c, "NOTA_ENTRADA", numero);
            // 'D' marks an entry issued by the company; ProximoNumeroProprio counts only entries
            // with this origin.
            Define(c, "ORIGEM", QStringLiteral("D"));
        }
        e.numeracaoPropria = true;
    } else if (ctx.nova) {
        Define(c, "ORIGEM", QStringLiteral("M"));
        // A model without a default species leaves the header's species as the blocks above set
        // it.
        if (!col("ESPECIE_PADRAO").isNull())
            Define(c, "ESPECIE", col("ESPECIE_PADRAO"));
        // A rural producer's note keeps the producer's species and series over the model's.
        if (e.nfeProdutorRural == 1) {
            Define(c, "ESPECIE", param.especieProdutor);
            Define(c, "SERIE", param.serieProdutor);
        }
    }

    e.abaDocumentosRelacionados = um("RELACIONAR_DOCUMENTOS");
    e.recepcaoMaterial = um("POSSUI_RECEPCAO_MATERIAL");
    // The occurrence report switch is read from the category again, because the animal purchase
    // order may have turned off the flag in the result.
    e.recepcaoFisica = um("POSSUI_RECEPCAO_FISICA") || um("SOLICITAR_BOLETIM_OCORRENCIA") || e.recepcaoMaterial;
    e.nfImportacaoCat108 = importacao && um("PORTARIA_CAT108_2013");
    // Left null when the category says nothing, which the caller reads as unchanged.
    if (!col("OBRIGATORIO_ORDEM_COMPRA").isNull())
        e.obrigaOrdemCompra = col("OBRIGATORIO_ORDEM_COMPRA");

    // Stands last so that it wins over the species written above: a new header of model 55 ends
    // with NFe even if the model's default or the parameters gave another.
    if (ctx.nova && campo("CODIGO_MODELO_DOCUMENTO")->AsString() == u"55")
        Define(c, "ESPECIE", QStringLiteral("NFe"));
    return e;
}

bool AplicaModeloEnergia(DataSet& c)
{
    if (!ModeloDeEnergia(c.FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString())) {
        // An empty one already means none: left alone, opening an invoice changes nothing.
        for (const char* nome : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"}) {
            auto* f = c.FieldByName(nome);
            if (!f->IsNull() && f->AsString() != u"0")
                f->SetAsString(QStringLiteral("0"));
        }
        return false;
    }
    auto p = korva::sql::Abre(QStringLiteral(R"SQL(SELECT CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO
  FROM KORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"),
                          {{"CODIGO_EMPRESA", c.FieldByName("CODIGO_EMPRESA")->Value()}});
    // The tab still shows when the company has no parameter row; the two fields then stay as they
    // are.
    if (p->IsEmpty())
        return true;
    for (const char* nome : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"}) {
        auto* f = c.FieldByName(nome);
        const auto padrao = p->FieldByName(nome);
        // A default only fills a gap: a field at 0 with default 3 becomes 3, while a field at 2
        // stays 2. A default that is null or 0 writes nothing.
        if ((f->IsNull() || f->AsLargeInt() == 0) && padrao->AsLargeInt() > 0)
            f->SetValue(padrao->Value());
    }
    return true;
}

ResultadoModelo AplicaModeloDocumento(DataSet& c, const QString& ModeloAnterior, int NfeEstorno)
{
    ResultadoModelo r;
    const QString codigo = c.FieldByName("CODIGO_MODELO_DOCUMENTO")->AsString();
    // An empty code is accepted without a message. The result keeps its defaults, so no change is
    // reported and the freight fields are not cleared.
    if (codigo.isEmpty()) {
        Define(c, "DESCRICAO_MODELO_DOCUMENTO", QString());
        Define(c, "ID_MODELO_DOCUMENTO_EFD", {});
        return r;
    }
    auto m = korva::sql::Abre(QStringLiteral(R"SQL(SELECT DESCRICAO, ID_MODELO_DOCUMENTO_EFD FROM KORVA_FIS.MODELO_DOCUMENTO_EFD
 WHERE CODIGO = :CODIGO)SQL"),
                          {{"CODIGO", codigo}});
    if (m->IsEmpty()) {
        // Cleared before the message and the abort, so that the header does not keep the key of
        // the former model beside an unknown code.
        Define(c, "DESCRICAO_MODELO_DOCUMENTO", QString());
        Define(c, "ID_MODELO_DOCUMENTO_EFD", {});
        platform::ui::MessageDlg(QStringLiteral("Modelo do Documento inválido ou não cadastrado!"), platform::ui::mtWarning,
                                 {platform::ui::mbOK});
        // Leaves by exception: the caller gets no result, and nothing below runs.
        platform::Abort();
    }
    r.encontrado = true;
    Define(c, "DESCRICAO_MODELO_DOCUMENTO", m->FieldByName("DESCRICAO")->Value());
    Define(c, "ID_MODELO_DOCUMENTO_EFD", m->FieldByName("ID_MODELO_DOCUMENTO_EFD")->Value());
    r.mudou = codigo != ModeloAnterior;
    r.transporte = ModeloDeTransporte(codigo) || NfeEstorno == 1;
    // Going from 57 to 55 clears the transport fields; going from 57 to 67 keeps them, as both are
    // transport models. With NfeEstorno = 1 the transport tab stays, and so do its fields.
    if (r.mudou && !r.transporte && ModeloDeTransporte(ModeloAnterior))
        for (const char* campo : {"TIPO_FRETE", "ID_MODALIDADE_TRANSPORTE", "CODIGO_MODALIDADE_TRANSPORTE",
                                  "DESCRICAO_MODALIDADE_TRANSP"})
            Define(c, campo, {});
    return r;
}

}  // namespace korva::nota_entrada
