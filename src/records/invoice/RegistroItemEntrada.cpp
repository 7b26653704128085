/*
 * Holds the column list of korva_mat.item_entrada and generates from it the item form's update
 * statements and the typed insert and delete; beside these stand hand-written updates for
 * apportioning and cost. kColunas is the source: Itens() turns it into the table object behind
 * DefineColuna, InsereItemEntrada and ExcluiItemEntrada, and PreparaAtualizacaoItemEntrada walks
 * it again for the form's rules. The other methods skip the list and run fixed SQL on the shared
 * connection in the caller's transaction. Several of them overwrite VALOR_UNITARIO, so the last
 * one run decides its value.
 */
#include "src/records/invoice/RegistroItemEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/db/UpdateSQL.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/tabela/TabelaRegistro.h"

#include <vector>

namespace korva::registros {

using platform::Decimal;

namespace {

// Which of the item form's statements write a column.
enum class Escrita {
    // The default of ColunaItem: a column that names no mode is both inserted and updated by the
    // form.
    Formulario,   // both
    // Used by sequencial_item_entrada alone. PreparaAtualizacaoItemEntrada puts such a column in
    // neither of its lists; it reaches the table object through the flag that Itens() sets for it.
    SoInsercao,   // the insert only (the key)
    // Used by operacao_st_dief: the form's insert leaves the column out, and a later change of the
    // row writes it.
    SoAlteracao,  // the update only
    SoLinha,      // neither: only typed rows write it
};

// How the item form's statements write a field that may come empty.
enum class RegraNulo { Valor, ZeroSeNulo };

// A column the system writes: its member of the typed row, how the item
// form's statements write it and the form's field when it is not the
// column's name.
struct ColunaItem {
    // Lower case by convention of the list; its upper-case form is the form's field name unless
    // campoFormulario gives another. The entries are filled by position, so one that sets a later
    // member has to spell out those before it, as operacao_st_dief does with its rule and its null
    // field name.
    const char* nome;
    // The pairing with the column name is by hand and the compiler does not compare the two names.
    // A new entry that points to a neighbouring member can still compile and would then carry the
    // wrong value.
    CampoDe<LinhaItemEntrada> campo;
    // Concerns the form's statements alone. Itens() does not pass it on, so this rule does not
    // turn an empty value of a typed row into 0.
    RegraNulo regra = RegraNulo::Valor;
    // Lets one form field feed two columns: ICMS goes to both icms and aliquota_icms_nfe, and
    // CODIGO_SITUACAO_TRIBUTARIA to both codigo_situacao_tributaria and situacao_tributaria_icms.
    // It also serves fields whose name differs from the column's, as with the liberado columns and
    // their trailing 1.
    const char* campoFormulario = nullptr;
    Escrita escrita = Escrita::Formulario;
};

// The column list, written once: the form's statements and the typed
// inserts are generated from it.
const ColunaItem kColunas[] = {
    {"sequencial_item_entrada", &LinhaItemEntrada::sequencialItemEntrada, RegraNulo::Valor, nullptr, Escrita::SoInsercao},
    {"sequencial_nota_entrada", &LinhaItemEntrada::sequencialNotaEntrada},
    {"sequencial_material", &LinhaItemEntrada::sequencialMaterial},
    {"codigo_material", &LinhaItemEntrada::codigoMaterial},
    {"codigo_almoxarifado", &LinhaItemEntrada::codigoAlmoxarifado},
    {"codigo_natureza_operacao", &LinhaItemEntrada::codigoNaturezaOperacao},
    {"quantidade_conversao", &LinhaItemEntrada::quantidadeConversao, RegraNulo::ZeroSeNulo},
    {"quantidade_und", &LinhaItemEntrada::quantidadeUnd, RegraNulo::ZeroSeNulo},
    {"unidade_entrada", &LinhaItemEntrada::unidadeEntrada},
    {"codigo_unidade_medida", &LinhaItemEntrada::codigoUnidadeMedida},
    {"quantidade", &LinhaItemEntrada::quantidade, RegraNulo::ZeroSeNulo},
    {"quantidade_caixa", &LinhaItemEntrada::quantidadeCaixa},
    {"valor_unitario_item", &LinhaItemEntrada::valorUnitarioItem},
    {"valor_mercadoria", &LinhaItemEntrada::valorMercadoria, RegraNulo::ZeroSeNulo},
    {"valor_total", &LinhaItemEntrada::valorTotal, RegraNulo::ZeroSeNulo},
    {"valor_unitario", &LinhaItemEntrada::valorUnitario, RegraNulo::ZeroSeNulo},
    {"percentual_desconto_item", &LinhaItemEntrada::percentualDescontoItem},
    {"valor_desconto_item", &LinhaItemEntrada::valorDescontoItem},
    {"nao_considera_desconto", &LinhaItemEntrada::naoConsideraDesconto},
    {"desconto_nota", &LinhaItemEntrada::descontoNota},
    {"despesas_acessorias", &LinhaItemEntrada::despesasAcessorias},
    {"acrescimo_nota", &LinhaItemEntrada::acrescimoNota},
    {"valor_frete", &LinhaItemEntrada::valorFrete},
    {"codigo_situacao_tributaria", &LinhaItemEntrada::codigoSituacaoTributaria},
    {"icms", &LinhaItemEntrada::icms, RegraNulo::ZeroSeNulo},
    {"reducao_icms", &LinhaItemEntrada::reducaoIcms, RegraNulo::ZeroSeNulo},
    {"base_calculo_icms", &LinhaItemEntrada::baseCalculoIcms},
    {"valor_icms_nfe", &LinhaItemEntrada::valorIcmsNfe},
    {"icms_diferido", &LinhaItemEntrada::icmsDiferido},
    {"credita_icms", &LinhaItemEntrada::creditaIcms, RegraNulo::ZeroSeNulo},
    {"valor_icms_destacado_nfe", &LinhaItemEntrada::valorIcmsDestacadoNfe},
    {"base_calculo_icms_st", &LinhaItemEntrada::baseCalculoIcmsSt},
    {"aliquota_icms_st", &LinhaItemEntrada::aliquotaIcmsSt},
    {"aliquota_reducao_icms_st", &LinhaItemEntrada::aliquotaReducaoIcmsSt},
    {"valor_icms_st", &LinhaItemEntrada::valorIcmsSt},
    {"formato_icms_st_retido", &LinhaItemEntrada::formatoIcmsStRetido},
    {"base_calculo_icms_st_retido", &LinhaItemEntrada::baseCalculoIcmsStRetido},
    {"aliquota_icms_st_retido", &LinhaItemEntrada::aliquotaIcmsStRetido},
    {"aliquota_red_icms_st_retido", &LinhaItemEntrada::aliquotaRedIcmsStRetido},
    {"valor_icms_st_retido", &LinhaItemEntrada::valorIcmsStRetido},
    {"situacao_tributaria_ipi", &LinhaItemEntrada::situacaoTributariaIpi},
    {"ipi", &LinhaItemEntrada::ipi, RegraNulo::ZeroSeNulo},
    {"base_calculo_ipi", &LinhaItemEntrada::baseCalculoIpi},
    {"valor_ipi", &LinhaItemEntrada::valorIpi, RegraNulo::ZeroSeNulo},
    {"valor_ipi_nfe", &LinhaItemEntrada::valorIpiNfe},
    {"destaca_ipi_base_calculo_icms", &LinhaItemEntrada::destacaIpiBaseCalculoIcms},
    {"credita_ipi", &LinhaItemEntrada::creditaIpi, RegraNulo::ZeroSeNulo},
    {"situacao_tributaria_pis", &LinhaItemEntrada::situacaoTributariaPis},
    {"situacao_tributaria_cofins", &LinhaItemEntrada::situacaoTributariaCofins},
    {"aliquota_percentual_pis", &LinhaItemEntrada::aliquotaPercentualPis},
    {"aliquota_percentual_cofins", &LinhaItemEntrada::aliquotaPercentualCofins},
    {"aliquota_pis", &LinhaItemEntrada::aliquotaPis},
    {"aliquota_cofins", &LinhaItemEntrada::aliquotaCofins},
    {"base_calculo_pis", &LinhaItemEntrada::baseCalculoPis},
    {"base_calculo_cofins", &LinhaItemEntrada::baseCalculoCofins},
    {"valor_pis_nfe", &LinhaItemEntrada::valorPisNfe},
    {"valor_cofins_nfe", &LinhaItemEntrada::valorCofinsNfe},
    {"credita_pis", &LinhaItemEntrada::creditaPis},
    {"credita_cofins", &LinhaItemEntrada::creditaCofins},
    {"aliquota_iss", &LinhaItemEntrada::aliquotaIss},
    {"base_calculo_iss", &LinhaItemEntrada::baseCalculoIss},
    {"valor_iss", &LinhaItemEntrada::valorIss},
    {"diferencial_aliquota", &LinhaItemEntrada::diferencialAliquota},
    {"base_diferencial_aliquota", &LinhaItemEntrada::baseDiferencialAliquota},
    {"valor_diferencial_aliquota", &LinhaItemEntrada::valorDiferencialAliquota},
    {"aliquota_icms_interno", &LinhaItemEntrada::aliquotaIcmsInterno},
    {"credita_diferencial_aliquota", &LinhaItemEntrada::creditaDiferencialAliquota},
    {"valor_imposto_importacao", &LinhaItemEntrada::valorImpostoImportacao},
    {"base_calculo_importacao", &LinhaItemEntrada::baseCalculoImportacao},
    {"despesas_aduaneiras", &LinhaItemEntrada::despesasAduaneiras},
    {"iof", &LinhaItemEntrada::iof},
    {"tipo_di", &LinhaItemEntrada::tipoDi},
    {"numero_di", &LinhaItemEntrada::numeroDi},
    {"data_registro_di", &LinhaItemEntrada::dataRegistroDi},
    {"id_entidade_exportador", &LinhaItemEntrada::idEntidadeExportador},
    {"uf_desembaraco", &LinhaItemEntrada::ufDesembaraco},
    {"local_desembaraco", &LinhaItemEntrada::localDesembaraco},
    {"data_desembaraco", &LinhaItemEntrada::dataDesembaraco},
    {"tributacao_alterada_manual", &LinhaItemEntrada::tributacaoAlteradaManual},
    {"liberado_valor_icms_nfe", &LinhaItemEntrada::liberadoValorIcmsNfe, RegraNulo::ZeroSeNulo, "LIBERADO_VALOR_ICMS_NFE1"},
    {"liberado_valor_ipi_nfe", &LinhaItemEntrada::liberadoValorIpiNfe, RegraNulo::ZeroSeNulo, "LIBERADO_VALOR_IPI_NFE1"},
    {"liberado_valor_pis_nfe", &LinhaItemEntrada::liberadoValorPisNfe, RegraNulo::ZeroSeNulo, "LIBERADO_VALOR_PIS_NFE1"},
    {"liberado_valor_cofins_nfe", &LinhaItemEntrada::liberadoValorCofinsNfe, RegraNulo::ZeroSeNulo, "LIBERADO_VALOR_COFINS_NFE1"},
    {"liberado_valor_iss", &LinhaItemEntrada::liberadoValorIss, RegraNulo::ZeroSeNulo, "LIBERADO_VALOR_ISS1"},
    {"aplicacao_direta", &LinhaItemEntrada::aplicacaoDireta},
    {"gerar_ciap_bem", &LinhaItemEntrada::gerarCiapBem},
    {"valor_base_ciap_bem", &LinhaItemEntrada::valorBaseCiapBem},
    {"valor_original_ciap_bem", &LinhaItemEntrada::valorOriginalCiapBem},
    {"numero_parcela_ciap_bem", &LinhaItemEntrada::numeroParcelaCiapBem},
    {"imprime_obs_livros", &LinhaItemEntrada::imprimeObsLivros},
    {"imprime_obs_cst_icms_nota", &LinhaItemEntrada::imprimeObsCstIcmsNota},
    {"imprime_obs_aliquota_icms", &LinhaItemEntrada::imprimeObsAliquotaIcms},
    {"imprime_obs_aliquota_reducao", &LinhaItemEntrada::imprimeObsAliquotaReducao},
    {"imprime_obs_base_calculo_icms", &LinhaItemEntrada::imprimeObsBaseCalculoIcms},
    {"imprime_obs_valor_icms", &LinhaItemEntrada::imprimeObsValorIcms},
    {"sequencial_nota_saida", &LinhaItemEntrada::sequencialNotaSaida},
    {"operacao_st_dief", &LinhaItemEntrada::operacaoStDief, RegraNulo::Valor, nullptr, Escrita::SoAlteracao},
    {"codigo_base_credito", &LinhaItemEntrada::codigoBaseCredito},
    {"codigo_tipo_credito", &LinhaItemEntrada::codigoTipoCredito},
    {"credito_presumido_pis_cofins", &LinhaItemEntrada::creditoPresumidoPisCofins},
    {"id_parametro_imp_ent_icms", &LinhaItemEntrada::idParametroImpEntIcms},
    {"id_parametro_imp_ent_ipi", &LinhaItemEntrada::idParametroImpEntIpi},
    {"id_parametro_imp_ent_piscofins", &LinhaItemEntrada::idParametroImpEntPiscofins},
    {"modalidade_icms", &LinhaItemEntrada::modalidadeIcms},
    {"valor_unitario_pauta", &LinhaItemEntrada::valorUnitarioPauta},
    {"aliquota_desoneracao", &LinhaItemEntrada::aliquotaDesoneracao, RegraNulo::ZeroSeNulo},
    {"valor_desoneracao", &LinhaItemEntrada::valorDesoneracao, RegraNulo::ZeroSeNulo},
    {"libera_valor_desoneracao", &LinhaItemEntrada::liberaValorDesoneracao, RegraNulo::ZeroSeNulo},
    {"possui_excecao_base_pis_cofins", &LinhaItemEntrada::possuiExcecaoBasePisCofins},
    {"deduz_icms_base_pis", &LinhaItemEntrada::deduzIcmsBasePis},
    {"deduz_icms_base_cofins", &LinhaItemEntrada::deduzIcmsBaseCofins},
    {"deduz_fecp_base_pis", &LinhaItemEntrada::deduzFecpBasePis},
    {"deduz_fecp_base_cofins", &LinhaItemEntrada::deduzFecpBaseCofins},
    {"difal_valor_combate_pobreza", &LinhaItemEntrada::difalValorCombatePobreza},
    {"aliquota_estado_origem", &LinhaItemEntrada::aliquotaEstadoOrigem},
    {"prev_possui_contribuicao", &LinhaItemEntrada::prevPossuiContribuicao},
    {"codigo_tipo_imposto", &LinhaItemEntrada::codigoTipoImposto},
    {"codigo_tipo_servico", &LinhaItemEntrada::codigoTipoServico},
    {"credita_icms_st", &LinhaItemEntrada::creditaIcmsSt},
    {"detalhes", &LinhaItemEntrada::detalhes},
    {"utilizacao", &LinhaItemEntrada::utilizacao},
    {"iva_inciso", &LinhaItemEntrada::ivaInciso},
    {"iva_caixa", &LinhaItemEntrada::ivaCaixa},
    {"percentual_desconto", &LinhaItemEntrada::percentualDesconto, RegraNulo::ZeroSeNulo},
    {"percentual_acrescimo", &LinhaItemEntrada::percentualAcrescimo, RegraNulo::ZeroSeNulo},
    {"valor_desconto", &LinhaItemEntrada::valorDesconto, RegraNulo::ZeroSeNulo},
    {"valor_acrescimo", &LinhaItemEntrada::valorAcrescimo, RegraNulo::ZeroSeNulo},
    // The item form stores its ICMS code twice.
    {"situacao_tributaria_icms", &LinhaItemEntrada::situacaoTributariaIcms, RegraNulo::Valor,
     "CODIGO_SITUACAO_TRIBUTARIA"},
    // The form stores the rates it edits as the document's rates; an import
    // stores the document's own.
    {"aliquota_icms_nfe", &LinhaItemEntrada::aliquotaIcmsNfe, RegraNulo::ZeroSeNulo, "ICMS"},
    {"aliquota_ipi_nfe", &LinhaItemEntrada::aliquotaIpiNfe, RegraNulo::ZeroSeNulo, "IPI"},
    // ICMS ST modality, DIFAL split, relief reason.
    {"modalidade_icms_st", &LinhaItemEntrada::modalidadeIcmsSt},
    {"forma_calculo_difal", &LinhaItemEntrada::formaCalculoDifal},
    {"libera_base_dif_aliquota", &LinhaItemEntrada::liberaBaseDifAliquota},
    {"difal_base_icms_destino", &LinhaItemEntrada::difalBaseIcmsDestino},
    {"difal_aliquota_icms_destino", &LinhaItemEntrada::difalAliquotaIcmsDestino},
    {"difal_valor_icms_destino", &LinhaItemEntrada::difalValorIcmsDestino},
    {"difal_aliquota_reducao_destino", &LinhaItemEntrada::difalAliquotaReducaoDestino},
    {"difal_percentual_partilha", &LinhaItemEntrada::difalPercentualPartilha},
    {"difal_percentual_pobreza", &LinhaItemEntrada::difalPercentualPobreza},
    {"difal_valor_icms_inicio", &LinhaItemEntrada::difalValorIcmsInicio},
    {"difal_aliquota_interestadual", &LinhaItemEntrada::difalAliquotaInterestadual},
    {"motivo_desoneracao_icms", &LinhaItemEntrada::motivoDesoneracaoIcms},
    {"cod_ajuste_icms_desonerado", &LinhaItemEntrada::codAjusteIcmsDesonerado},
    {"possui_resolucao_icms_sefaz", &LinhaItemEntrada::possuiResolucaoIcmsSefaz},
    // What the material brings: fiscal class, NCM, the supplier's code.
    {"id_classificacao_fiscal", &LinhaItemEntrada::idClassificacaoFiscal},
    {"ncm", &LinhaItemEntrada::ncm},
    {"codigo_material_fornecedor", &LinhaItemEntrada::codigoMaterialFornecedor},
    // Social-security withholding.
    {"prev_base_calculo", &LinhaItemEntrada::prevBaseCalculo},
    {"prev_aliquota", &LinhaItemEntrada::prevAliquota},
    {"prev_retencao_principal", &LinhaItemEntrada::prevRetencaoPrincipal},
    {"prev_retencao_subcontratado", &LinhaItemEntrada::prevRetencaoSubcontratado},
    {"prev_valor_processo_principal", &LinhaItemEntrada::prevValorProcessoPrincipal},
    {"prev_total_principal", &LinhaItemEntrada::prevTotalPrincipal},
    {"prev_base_15_anos", &LinhaItemEntrada::prevBase15Anos},
    {"prev_base_20_anos", &LinhaItemEntrada::prevBase20Anos},
    {"prev_base_25_anos", &LinhaItemEntrada::prevBase25Anos},
    {"prev_aliquota_15_anos", &LinhaItemEntrada::prevAliquota15Anos},
    {"prev_aliquota_20_anos", &LinhaItemEntrada::prevAliquota20Anos},
    {"prev_aliquota_25_anos", &LinhaItemEntrada::prevAliquota25Anos},
    {"prev_retencao_adicional", &LinhaItemEntrada::prevRetencaoAdicional},
    {"prev_valor_processo_adicional", &LinhaItemEntrada::prevValorProcessoAdicional},
    {"prev_total_adicional", &LinhaItemEntrada::prevTotalAdicional},
    {"prev_total_geral", &LinhaItemEntrada::prevTotalGeral},
    {"libera_retencao_principal", &LinhaItemEntrada::liberaRetencaoPrincipal},
    {"libera_retencao_adicional", &LinhaItemEntrada::liberaRetencaoAdicional},
    // The asset the item brings in or returns.
    {"codigo_bem_inicial", &LinhaItemEntrada::codigoBemInicial},
    {"codigo_bem", &LinhaItemEntrada::codigoBem},
    {"id_bem", &LinhaItemEntrada::idBem},
    {"descricao_bem", &LinhaItemEntrada::descricaoBem},
    {"complemento_bem", &LinhaItemEntrada::complementoBem},
    {"id_categoria_bem", &LinhaItemEntrada::idCategoriaBem},
    {"id_marca_bem", &LinhaItemEntrada::idMarcaBem},
    {"id_modelo_bem", &LinhaItemEntrada::idModeloBem},
    {"numero_serie_bem", &LinhaItemEntrada::numeroSerieBem},
    {"taxa_depreciacao_bem", &LinhaItemEntrada::taxaDepreciacaoBem},
    {"vida_util_bem", &LinhaItemEntrada::vidaUtilBem},
    {"valor_base_depreciacao_bem", &LinhaItemEntrada::valorBaseDepreciacaoBem},
    {"valor_depreciacao_acumulada", &LinhaItemEntrada::valorDepreciacaoAcumulada},
    {"codigo_objeto_custo_bem", &LinhaItemEntrada::codigoObjetoCustoBem},
    {"id_local_bem", &LinhaItemEntrada::idLocalBem},
    {"responsavel_bem", &LinhaItemEntrada::responsavelBem},
    {"observacao_local_bem", &LinhaItemEntrada::observacaoLocalBem},
    {"id_agregado", &LinhaItemEntrada::idAgregado},
    // The import intermediary.
    {"numero_acdraw", &LinhaItemEntrada::numeroAcdraw},
    {"tpvia_transporte_intermediario", &LinhaItemEntrada::tpviaTransporteIntermediario},
    {"import_valor_adicional_renov", &LinhaItemEntrada::importValorAdicionalRenov},
    {"import_tipo_intermediador", &LinhaItemEntrada::importTipoIntermediador},
    {"import_id_entidade_inter", &LinhaItemEntrada::importIdEntidadeInter},
};

// Built at the first call and shared afterwards, since the list does not change while the program
// runs. A column added to kColunas therefore reaches the typed rows with no further edit here.
const Tabela<LinhaItemEntrada>& Itens()
{
    static const Tabela<LinhaItemEntrada> tabela("korva_mat.item_entrada", [] {
        std::vector<Coluna<LinhaItemEntrada>> colunas;
        // The third value is true for the SoInsercao column, the row's key, and false for the
        // others. The remaining modes make no difference to typed rows: the update-only column is
        // part of their table as well.
        for (const ColunaItem& c : kColunas)
            colunas.push_back({c.nome, c.campo, c.escrita == Escrita::SoInsercao});
        // The version column is added here and not in kColunas, which keeps it out of the insert
        // and change lists that PreparaAtualizacaoItemEntrada builds. ExcluiItemEntrada fills its
        // member for the delete.
        colunas.push_back(Coluna<LinhaItemEntrada>{"versao_registro", &LinhaItemEntrada::versaoRegistro}.Versao());
        return colunas;
    }());
    return tabela;
}

// Taken from the registers when the insert asks for them.
Expressoes DoCadastro(ColunasDoCadastro doCadastro)
{
    // Pairs of column and SQL expression, handed to the insert beside the row's own values. With
    // both flags off the list stays empty and the insert has no register lookups.
    Expressoes expressoes;
    if (doCadastro.creditoDaNatureza) {
        // An operation may be tied to several credit types; min brings them down to one, so codes
        // 3 and 7 give 3. With none registered the result is null and the insert still goes
        // through. The lookup reads the operation code of the row being inserted, so a row without
        // one finds no credit type and, in the next expression, no credit base.
        expressoes.emplace_back(QStringLiteral("codigo_tipo_credito"),
                                QStringLiteral("(SELECT min(t.codigo_tipo_credito) FROM korva_fis.tipo_credito_cfop t "
                                               "WHERE t.codigo_natureza_operacao = CAST(:CODIGO_NATUREZA_OPERACAO AS numeric))"));
        expressoes.emplace_back(QStringLiteral("codigo_base_credito"),
                                QStringLiteral("(SELECT min(b.codigo_base_credito) FROM korva_fis.base_credito_cfop b "
                                               "WHERE b.codigo_natureza_operacao = CAST(:CODIGO_NATUREZA_OPERACAO AS numeric))"));
    }
    // There is no min here, so the expression relies on a material code matching at most one row;
    // a subquery in this place that returned two would make the insert fail.
    if (doCadastro.destaqueIpiDoMaterial)
        expressoes.emplace_back(QStringLiteral("destaca_ipi_base_calculo_icms"),
                                QStringLiteral("(SELECT m.destaca_ipi_base_calculo_icms FROM korva_mat.material m "
                                               "WHERE m.codigo_material = CAST(:CODIGO_MATERIAL AS numeric))"));
    return expressoes;
}

}  // namespace

// For callers that hold a column's name at run time instead of the member. The names known to the
// table are those of kColunas plus versao_registro, so a value can be set for any column a typed
// insert may write, including the one the form's insert leaves out.
void DefineColuna(LinhaItemEntrada& linha, const QString& coluna, const ValorColuna& valor)
{
    Itens().Define(linha, coluna, valor);
}

// The key is the caller's to supply: nothing here draws one from a sequence. The flags in
// doCadastro choose which columns the server looks up in the registers while it inserts, in the
// same statement as the row.
void InsereItemEntrada(platform::db::Transaction& transacao, const LinhaItemEntrada& linha, ColunasDoCadastro doCadastro)
{
    // Checked before any SQL is run, so a refused row leaves the transaction as it was.
    if (!linha.sequencialItemEntrada || !linha.sequencialNotaEntrada)
        throw platform::Exception(QStringLiteral("Item de nota de entrada sem chave ou sem nota."));
    Itens().InserePreenchidas(BancoCompartilhado(), transacao, linha, DoCadastro(doCadastro));
}

// Takes the key and the version the caller read, not a whole row. Both go into an otherwise
// unfilled LinhaItemEntrada, because the table object's delete works from a typed row.
void ExcluiItemEntrada(platform::db::Transaction& transacao, qint64 sequencialItemEntrada, qint64 versaoLida)
{
    LinhaItemEntrada lida;
    lida.sequencialItemEntrada = sequencialItemEntrada;
    lida.versaoRegistro = versaoLida;
    Itens().Exclui(BancoCompartilhado(), transacao, lida);
}

// Four columns show the outcomes. quantidade is written as ZeroSeVazio of QUANTIDADE.
// aliquota_icms_nfe has the same rule and a field of its own, so it becomes ZeroSeVazio of ICMS.
// situacao_tributaria_icms has a field but no rule and becomes :CODIGO_SITUACAO_TRIBUTARIA. ncm
// has neither, gets no expression and is left to the table object's usual handling.
void PreparaAtualizacaoItemEntrada(platform::db::UpdateSQL& atualizacao)
{
    PerfilAtualizacao perfil;
    for (const ColunaItem& c : kColunas) {
        const QString nome = QLatin1String(c.nome);
        // The field name is settled before the rules are applied, so both kinds of expression
        // below use the form's own name for the value.
        const QString campo = c.campoFormulario ? QString::fromLatin1(c.campoFormulario) : nome.toUpper();
        // The insert list takes the Formulario columns, and the change list below takes these plus
        // the update-only one. The key matches neither test, so a change does not list it among
        // the columns to write.
        if (c.escrita == Escrita::Formulario)
            perfil.insercao << nome;
        if (c.escrita == Escrita::Formulario || c.escrita == Escrita::SoAlteracao)
            perfil.alteracao << nome;
        // The zero rule is tested first because it already covers a renamed field. Were the rename
        // tested first, liberado_valor_iss would be written from LIBERADO_VALOR_ISS1 as it comes,
        // and an empty field would be stored as null instead of 0.
        if (c.regra == RegraNulo::ZeroSeNulo)
            perfil.expressoes.emplace_back(nome, ZeroSeVazio(campo));
        else if (c.campoFormulario)
            perfil.expressoes.emplace_back(nome, u':' + campo);
    }
    Itens().Prepara(atualizacao, perfil);
}

// Works in two steps within one transaction: the item gets its new share of discount and expenses
// with the ICMS that follows from them, then the server routine adjusts the financial
// distribution. `lido` has to be the share as it stood before this call; `novo` is the one to
// store.
void AtualizaRateioItem(platform::db::Transaction& transacao, qint64 sequencialItemEntrada, const RateioItem& lido,
                        const RateioItem& novo, const IcmsItem& icms)
{
    // The expenses go into both despesas_acessorias and acrescimo_nota through one parameter, so
    // the two columns end up equal. The ICMS figures are replaced by those passed in, and the
    // marks of a manual tax change and of released values go back to 0 with them. A value typed by
    // hand earlier is therefore no longer marked as such after an apportioning.
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(UPDATE korva_mat.item_entrada
   SET despesas_acessorias = :despesas_acessorias,
       acrescimo_nota = :despesas_acessorias,
       icms = :icms,
       reducao_icms = :reducao_icms,
       base_calculo_icms = :base_calculo_icms,
       valor_icms_nfe = :valor_icms_nfe,
       tributacao_alterada_manual = 0,
       desconto_nota = :desconto_nota,
       liberado_valor_icms_nfe = 0,
       liberado_valor_ipi_nfe = 0,
       liberado_valor_pis_nfe = 0,
       liberado_valor_cofins_nfe = 0,
       liberado_valor_iss = 0
 WHERE sequencial_item_entrada = :sequencial_item_entrada)SQL"))
        .Numero(QStringLiteral("despesas_acessorias"), novo.despesasAcessorias)
        .Numero(QStringLiteral("icms"), icms.aliquota)
        .Numero(QStringLiteral("reducao_icms"), icms.reducao)
        .Numero(QStringLiteral("base_calculo_icms"), icms.baseCalculo)
        .Numero(QStringLiteral("valor_icms_nfe"), icms.valor)
        .Numero(QStringLiteral("desconto_nota"), novo.descontoNota)
        .Inteiro(QStringLiteral("sequencial_item_entrada"), sequencialItemEntrada)
        .Executa(transacao);
    // The update above has already replaced the old share in the row, so the routine could not
    // read it there; that is why old and new are both passed. If the discount went from 10.00 to
    // 12.00, it receives 10.00 and 12.00. An exception here leaves the item's update pending in
    // the transaction, for the caller to roll back.
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(CALL pkg_item_entrada.atualizar_distribuicao_financ(:sequencial_item_entrada,
     :old_desconto_nota, :old_despesas_acessorias, :new_desconto_nota, :new_despesas_acessorias))SQL"))
        .Inteiro(QStringLiteral("sequencial_item_entrada"), sequencialItemEntrada)
        .Numero(QStringLiteral("old_desconto_nota"), lido.descontoNota)
        .Numero(QStringLiteral("old_despesas_acessorias"), lido.despesasAcessorias)
        .Numero(QStringLiteral("new_desconto_nota"), novo.descontoNota)
        .Numero(QStringLiteral("new_despesas_acessorias"), novo.despesasAcessorias)
        .Executa(transacao);
}

// Puts what rounding left over on one chosen item. A discount of 10.00 over three equal items
// gives 3.33 to each and leaves 0.01; with that remainder one item becomes 3.34 and the sum is
// 10.00 again. The remainder may be negative when the rounded shares exceed the total.
void SomaRestoRateioItem(platform::db::Transaction& transacao, qint64 sequencialItemEntrada,
                         qint64 sequencialNotaEntrada, const RateioItem& resto)
{
    // nvl makes an empty share count as 0, since null plus the remainder would stay null and the
    // remainder would be lost. Expenses and acrescimo_nota take the same amount, which keeps them
    // as equal as AtualizaRateioItem left them. The invoice key in the condition means that an
    // item belonging to another invoice is left alone.
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(UPDATE korva_mat.item_entrada
   SET desconto_nota = nvl(desconto_nota,0) + :diferenca_desconto,
       acrescimo_nota = nvl(acrescimo_nota,0) + :diferenca_despesas_acessorias,
       despesas_acessorias = nvl(despesas_acessorias,0) + :diferenca_despesas_acessorias
 WHERE sequencial_item_entrada = :sequencial_item_entrada
   AND sequencial_nota_entrada = :sequencial_nota_entrada)SQL"))
        .Numero(QStringLiteral("diferenca_desconto"), resto.descontoNota)
        .Numero(QStringLiteral("diferenca_despesas_acessorias"), resto.despesasAcessorias)
        .Inteiro(QStringLiteral("sequencial_item_entrada"), sequencialItemEntrada)
        .Inteiro(QStringLiteral("sequencial_nota_entrada"), sequencialNotaEntrada)
        .Executa(transacao);
}

// Discount and product total come from the caller and not from the stored header, so the new cost
// can be worked out while the header's own values are not saved yet. All items of the invoice are
// updated by the one statement.
void AtualizaValorUnitarioComDesconto(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada,
                                      const Decimal& desconto, const Decimal& totalProdutos)
{
    // The function's result is treated as an amount for the whole quantity, in spite of its name,
    // and divided by the row's stock quantity. A result of 50.00 with 4 units gives 12.5. A
    // quantity of 0 or null counts as 1, so the row keeps the full amount, the same rule
    // Valor_Unitario follows for the form.
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(UPDATE KORVA_MAT.ITEM_ENTRADA I
   SET VALOR_UNITARIO = KORVA_MAT.CALCULA_VALOR_UNITARIO(I.SEQUENCIAL_NOTA_ENTRADA, I.CODIGO_MATERIAL,
                                                         :DESCONTO_NOTA, :TOTAL_PRODUTOS)
                        / CASE WHEN NVL(I.QUANTIDADE_UND,0) = 0 THEN 1 ELSE I.QUANTIDADE_UND END
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL"))
        .Numero(QStringLiteral("DESCONTO_NOTA"), desconto)
        .Numero(QStringLiteral("TOTAL_PRODUTOS"), totalProdutos)
        .Inteiro(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), sequencialNotaEntrada)
        .Executa(transacao);
}

// Unlike AtualizaValorUnitarioComDesconto, it takes discount and product total from the stored
// invoice. A header changed in the same transaction has to be written before this call, or the
// costs come out on the old values.
void AtualizaCustoMedioItens(platform::db::Transaction& transacao, qint64 sequencialNotaEntrada)
{
    // The function is asked by invoice and material, not by item, so its amount is spread over the
    // material's summed quantity. With one material on two rows of 4 and 6 units and a result of
    // 50.00, both rows get 50.00 / 10 = 5. The divisor is QUANTIDADE here, where the method above
    // uses QUANTIDADE_UND.
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(UPDATE KORVA_MAT.ITEM_ENTRADA I
   SET VALOR_UNITARIO = KORVA_MAT.CALCULA_VALOR_UNITARIO(I.SEQUENCIAL_NOTA_ENTRADA, I.CODIGO_MATERIAL, N.DESCONTOS,
                                                         N.TOTAL_PRODUTOS)
                        / (SELECT SUM(X.QUANTIDADE) FROM KORVA_MAT.ITEM_ENTRADA X
                            WHERE X.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
                              AND X.CODIGO_MATERIAL = I.CODIGO_MATERIAL)
  FROM KORVA_MAT.NOTA_ENTRADA N
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
   AND I.SEQUENCIAL_NOTA_ENTRADA = :CHAVE)SQL"))
        .Inteiro(QStringLiteral("CHAVE"), sequencialNotaEntrada)
        .Executa(transacao);
}

// Stores a cost the caller has already worked out, for one item, and leaves the item's other
// columns alone. When the DIFAL was recalculated as well, AtualizaCustoItemRecalculado writes both
// in one statement.
void AtualizaValorUnitario(platform::db::Transaction& transacao, qint64 sequencialItemEntrada,
                           const Decimal& valorUnitario)
{
    Comando(BancoCompartilhado(), QStringLiteral("UPDATE KORVA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = :VALOR_UNITARIO "
                           "WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA"))
        .Numero(QStringLiteral("VALOR_UNITARIO"), valorUnitario)
        .Inteiro(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), sequencialItemEntrada)
        .Executa(transacao);
}

// DIFAL is part of an item's cost, as CustoLinha shows, so the unit cost, the DIFAL values and the
// asset's depreciation base are written in a single statement. Saved separately, a failure in
// between could leave a unit cost that no longer matches the DIFAL beside it. All five columns are
// overwritten, so the caller has to fill the whole structure, including the values that did not
// change.
void AtualizaCustoItemRecalculado(platform::db::Transaction& transacao, qint64 sequencialItemEntrada,
                                  const CustoItemRecalculado& custo)
{
    Comando(BancoCompartilhado(), QStringLiteral(R"SQL(UPDATE KORVA_MAT.ITEM_ENTRADA
   SET VALOR_UNITARIO = :VALOR_UNITARIO, FORMA_CALCULO_DIFAL = :FORMA_CALCULO_DIFAL,
       BASE_DIFERENCIAL_ALIQUOTA = :BASE_DIFERENCIAL_ALIQUOTA, VALOR_DIFERENCIAL_ALIQUOTA = :VALOR_DIFERENCIAL_ALIQUOTA,
       VALOR_BASE_DEPRECIACAO_BEM = :VALOR_BASE_DEPRECIACAO_BEM
 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA)SQL"))
        .Numero(QStringLiteral("VALOR_UNITARIO"), custo.valorUnitario)
        .Texto(QStringLiteral("FORMA_CALCULO_DIFAL"), custo.formaCalculoDifal)
        .Numero(QStringLiteral("BASE_DIFERENCIAL_ALIQUOTA"), custo.baseDiferencialAliquota)
        .Numero(QStringLiteral("VALOR_DIFERENCIAL_ALIQUOTA"), custo.valorDiferencialAliquota)
        .Numero(QStringLiteral("VALOR_BASE_DEPRECIACAO_BEM"), custo.valorBaseDepreciacaoBem)
        .Inteiro(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), sequencialItemEntrada)
        .Executa(transacao);
}

}  // namespace korva::registros
