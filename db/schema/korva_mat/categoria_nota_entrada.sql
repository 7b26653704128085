-- Entry categories of incoming invoices.
CREATE TABLE korva_mat.categoria_nota_entrada (
    sequencial_categoria_entrada   numeric PRIMARY KEY,
    descricao                      varchar(150),
    ativa                          numeric(1) DEFAULT 1,
    devolucao                      numeric(1) DEFAULT 0,
    imprime_nota_devolucao         numeric(1) DEFAULT 0,
    nota_complemento               numeric(1) DEFAULT 0,
    frete                          numeric(1) DEFAULT 0,
    obrigatorio_titulo_pagar       numeric(1),
    registro_88_grf                numeric(1),
    credito_ciap                   numeric(1),
    livro_fiscal                   numeric(1),
    contabilizar                   numeric(1),
    importacao                     numeric(1),
    exige_ordem_compra_animais     numeric(1),
    exige_os_mnt_aplicacao_direta  numeric(1),
    -- The kind of service order a direct application names: 'M' industrial
    -- maintenance, 'F' fleet.
    tipo_os_aplicacao_direta       varchar(1),
    realizar_apontamento_ret_rem   numeric(1),
    utiliza_permissao_usuario      numeric(1) DEFAULT 0,
    -- 'S' when the entry moves the stock.
    atualiza_estoque_entrada       varchar(1),
    solicita_numero_recepcao       numeric(1),
    possui_recepcao_fisica         numeric(1),
    validar_emissao_ordem_compra   numeric(1),
    id_modelo_documento_efd        numeric,
    -- Species of the titles payable of the category's invoices.
    sequencial_especie_titulo      numeric,
    -- Switches read when the category is applied to an invoice's header.
    servicos                       numeric(1),
    estoque                        numeric(1),
    conta_debito                   numeric(1),
    efd_registroc100               numeric(1),
    informar_equipamento_item      numeric(1),
    utiliza_invoice                numeric(1),
    solicitar_boletim_ocorrencia   numeric(1),
    valida_comissao                numeric(1),
    valida_comissao_compra         numeric(1),
    valida_fechamento_frete_compra numeric(1),
    portaria_cat108_2013           numeric(1),
    relacionar_documentos          numeric(1),
    credito_icms_ativo_permanente  numeric(1),
    utiliza_quantidade_caixa       numeric(1),
    exige_ordem_abastecimento      numeric(1),
    incluir_esc_pis_cofins         numeric(1),
    possui_recepcao_material       numeric(1),
    contrato_despesa               numeric(1),
    informar_qtde_aux_mov_estoque  numeric(1),
    nfe_produtor_rural             numeric(1),
    nfe_estorno                    numeric(1),
    nota_transferencia_icms        numeric(1),
    permitir_digitacao_manual      numeric(1),
    obrigatorio_ordem_compra       numeric(1),
    -- What a new item of the category credits by default.
    credita_icms                   numeric(1),
    credita_ipi                    numeric(1),
    credita_diferencial_aliquota   numeric(1),
    -- Item checks: the category refunds ST, splits each item's cost by
    -- cost object.
    ressarcimento_st               numeric(1),
    objeto_custo_item_nota_entrada numeric(1),
    -- 1: special ICMS regime (CST 090 keeps its rate; relief computed).
    possui_regime_especial         numeric(1),
    -- 1: a freight category (its CFOP is not checked against the states).
    eh_frete                       numeric(1),
    -- Transport defaults of the category's invoices.
    tipo_frete                     varchar(1),
    id_modalidade_transporte       numeric,
    -- 1: the category may carry interstate freight inside the states of
    -- CATEGORIA_EXCECAO_UF_CFOP.
    permitir_transp_interestadual  numeric(1),
    -- Fixed assets: CONTROLE_PATRIMONIAL 1 with OPERACAO_CONTROLE_PATRIMONIAL 'A' purchase, 'T' transfer, 'R' back from repair; UTILIZA_DESPESA_VIAGEM 1: items take CT-e trip expenses as cost rows.
    controle_patrimonial           numeric(1),
    operacao_controle_patrimonial  varchar(1),
    utiliza_despesa_viagem         numeric(1),
    -- Cost rows an imported freight document gets: with OBTER_CONTA_DOC_REFERENCIADO
    -- not 0, the stock accounts of the referenced invoice's items; else one
    -- row on EMPENHO_FRETE; OBJETO_CUSTO_FRETE on either.
    obter_conta_doc_referenciado   numeric(1),
    empenho_frete                  numeric,
    objeto_custo_frete             numeric,
    tipo_movimentacao_cancelamento numeric,
    id_layout_nota_fiscal          numeric
);
