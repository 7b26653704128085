-- Tax types. ENTRADA 1: usable on incoming invoices; RETENCAO_FONTE 1:
-- withheld at source; BASE_CALCULO_CUMULATIVA not 0: the base may exceed the
-- invoice total; INCLUIR_DIRF 1: a withholding code is required;
-- TIPO_ALIQUOTA_IMP_RETENCAO 'F': the fixed rate ALIQUOTA_FIXA_IMP_RETENCAO;
-- PERMITIR_TODAS_CATEGORIAS 0: only the entry categories listed for it.
CREATE TABLE korva_fis.tipo_imposto (
    codigo_tipo_imposto         numeric PRIMARY KEY,
    descricao                   varchar(100),
    entrada                     numeric(1),
    retencao_fonte              numeric(1),
    base_calculo_cumulativa     numeric(1),
    incluir_dirf                numeric(1),
    tipo_aliquota_imp_retencao  varchar(1),
    aliquota_fixa_imp_retencao  numeric(9,4),
    permitir_todas_categorias   numeric(1),
    -- 1: the withheld tax becomes a title payable of its own.
    gera_titulo_pagar           numeric(1) DEFAULT 0,
    -- 1: that title still counts against the invoice's own title.
    considera_valor_financeiro  numeric(1) DEFAULT 0,
    -- Social-security withholding (REINF): rates of the principal, gross-revenue (CPRB) and special-retirement withholdings; PERMITIR_ALIQUOTAS_DIVERSAS 1: other rates may be typed.
    reinf_retencao_previdenciaria  numeric(1),
    reinf_aliquota_principal       numeric(7,2),
    reinf_aliquota_cprb            numeric(7,2),
    reinf_aliquota_15_anos         numeric(7,2),
    reinf_aliquota_20_anos         numeric(7,2),
    reinf_aliquota_25_anos         numeric(7,2),
    permitir_aliquotas_diversas    numeric(1)
);
