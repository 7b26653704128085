-- Items of an incoming invoice: the goods with their quantities, values,
-- the share of the invoice's discount and expenses, and their taxes.
CREATE TABLE korva_mat.item_entrada (
    sequencial_item_entrada        numeric PRIMARY KEY,
    sequencial_nota_entrada        numeric,
    sequencial_material            numeric,
    codigo_material                numeric,
    codigo_almoxarifado            numeric,
    codigo_natureza_operacao       numeric,
    -- Quantities: bought (in the purchase unit), in units, in stock unit.
    quantidade_conversao           numeric(15,4),
    quantidade_und                 numeric(15,4),
    unidade_entrada                varchar(6),
    codigo_unidade_medida          varchar(6),
    quantidade                     numeric(15,4),
    quantidade_caixa               numeric(15,4),
    valor_unitario_item            numeric(20,7),
    valor_mercadoria               numeric(15,2),
    valor_total                    numeric(15,2),
    -- Unit cost.
    valor_unitario                 numeric(20,7),
    percentual_desconto_item       numeric(15,2),
    valor_desconto_item            numeric(15,2),
    nao_considera_desconto         numeric(1),
    -- Shares of the invoice discount and accessory expenses (acrescimo_nota
    -- is kept equal to despesas_acessorias).
    desconto_nota                  numeric(15,2),
    despesas_acessorias            numeric(15,2),
    acrescimo_nota                 numeric(15,2),
    valor_frete                    numeric(15,2),
    -- ICMS.
    codigo_situacao_tributaria     varchar(3),
    icms                           numeric(7,2),
    reducao_icms                   numeric(15,4),
    base_calculo_icms              numeric(15,2),
    valor_icms_nfe                 numeric(15,2),
    icms_diferido                  numeric(15,4),
    credita_icms                   numeric(1),
    valor_icms_destacado_nfe       numeric(15,2),
    -- ICMS under tax substitution, and retained ST.
    base_calculo_icms_st           numeric(15,2),
    aliquota_icms_st               numeric(7,2),
    aliquota_reducao_icms_st       numeric(15,4),
    valor_icms_st                  numeric(15,2),
    formato_icms_st_retido         numeric(1),
    base_calculo_icms_st_retido    numeric(15,2),
    aliquota_icms_st_retido        numeric(7,2),
    aliquota_red_icms_st_retido    numeric(7,2),
    valor_icms_st_retido           numeric(15,2),
    -- IPI.
    situacao_tributaria_ipi        varchar(3),
    ipi                            numeric(7,2),
    base_calculo_ipi               numeric(15,2),
    valor_ipi                      numeric(15,2),
    valor_ipi_nfe                  numeric(15,2),
    destaca_ipi_base_calculo_icms  numeric(1),
    credita_ipi                    numeric(1),
    -- PIS and COFINS.
    situacao_tributaria_pis        varchar(3),
    situacao_tributaria_cofins     varchar(3),
    aliquota_percentual_pis        numeric(9,4),
    aliquota_percentual_cofins     numeric(9,4),
    aliquota_pis                   numeric(9,4),
    aliquota_cofins                numeric(9,4),
    base_calculo_pis               numeric(15,2),
    base_calculo_cofins            numeric(15,2),
    valor_pis_nfe                  numeric(15,2),
    valor_cofins_nfe               numeric(15,2),
    credita_pis                    numeric(1),
    credita_icms_st                numeric(1),
    credita_cofins                 numeric(1),
    -- ISS.
    aliquota_iss                   numeric(7,2),
    base_calculo_iss               numeric(15,2),
    valor_iss                      numeric(15,2),
    -- Difference of rates between states (DIFAL).
    diferencial_aliquota           numeric(7,2),
    base_diferencial_aliquota      numeric(15,2),
    valor_diferencial_aliquota     numeric(15,2),
    aliquota_icms_interno          numeric(7,2),
    credita_diferencial_aliquota   numeric(1),
    -- Import.
    valor_imposto_importacao       numeric(15,2),
    base_calculo_importacao        numeric(15,2),
    despesas_aduaneiras            numeric(15,2),
    iof                            numeric(15,2),
    tipo_di                        numeric(1),
    numero_di                      varchar(20),
    data_registro_di               date,
    id_entidade_exportador         numeric,
    uf_desembaraco                 varchar(2),
    local_desembaraco              varchar(60),
    data_desembaraco               date,
    -- 1: the item's taxes were changed by hand; the value-released flags
    -- keep a typed tax value from being computed again.
    tributacao_alterada_manual     numeric(1),
    liberado_valor_icms_nfe        numeric(1),
    liberado_valor_ipi_nfe         numeric(1),
    liberado_valor_pis_nfe         numeric(1),
    liberado_valor_cofins_nfe      numeric(1),
    liberado_valor_iss             numeric(1),
    aplicacao_direta               numeric(1),
    gerar_ciap_bem                 numeric(1),
    valor_base_ciap_bem            numeric(15,3),
    valor_original_ciap_bem        numeric(15,2),
    numero_parcela_ciap_bem        numeric,
    imprime_obs_livros             numeric(1),
    imprime_obs_cst_icms_nota      varchar(3),
    imprime_obs_aliquota_icms      numeric(7,2),
    imprime_obs_aliquota_reducao   numeric(7,2),
    imprime_obs_base_calculo_icms  numeric(15,2),
    imprime_obs_valor_icms         numeric(15,2),
    sequencial_nota_saida          numeric,
    operacao_st_dief               numeric,
    -- PIS/COFINS credit base and type, and the presumed credit.
    codigo_base_credito            numeric,
    codigo_tipo_credito            numeric,
    credito_presumido_pis_cofins   numeric(7,2),
    -- The automatic entry tax rules applied to the item.
    id_parametro_imp_ent_icms      numeric,
    id_parametro_imp_ent_ipi       numeric,
    id_parametro_imp_ent_piscofins numeric,
    -- 1: the ICMS base is the price list (pauta) amount.
    modalidade_icms                numeric(1),
    -- 1: the ICMS-ST base is the price list amount.
    modalidade_icms_st             numeric(1),
    valor_unitario_pauta           numeric(20,7),
    -- ICMS relief.
    aliquota_desoneracao           numeric(7,2),
    valor_desoneracao              numeric(15,2),
    libera_valor_desoneracao       numeric(1),
    -- Deductions from the PIS/COFINS bases of a supplier's injunction, when
    -- the item has its own (otherwise the company's).
    possui_excecao_base_pis_cofins numeric(1),
    deduz_icms_base_pis            numeric(1),
    deduz_icms_base_cofins         numeric(1),
    deduz_fecp_base_pis            numeric(1),
    deduz_fecp_base_cofins         numeric(1),
    difal_valor_combate_pobreza    numeric(15,2),
    aliquota_estado_origem         numeric(7,2),
    -- DIFAL: calculation form ('U' single base, 'D' double base), typed base
    -- released, and the split between the starting and the ending state.
    forma_calculo_difal            varchar(1),
    libera_base_dif_aliquota       numeric(1),
    difal_base_icms_destino        numeric(15,2),
    difal_aliquota_icms_destino    numeric(7,2),
    difal_valor_icms_destino       numeric(15,2),
    difal_aliquota_reducao_destino numeric(7,2),
    difal_percentual_partilha      numeric(7,2),
    difal_percentual_pobreza       numeric(7,2),
    difal_valor_icms_inicio        numeric(15,2),
    difal_aliquota_interestadual   numeric(7,2),
    -- ICMS relief reason (7 SUFRAMA, 8 public body, 9 other), its EFD
    -- adjustment code, and whether a state resolution covers the relief.
    motivo_desoneracao_icms        numeric(2),
    cod_ajuste_icms_desonerado     varchar(10),
    possui_resolucao_icms_sefaz    numeric(1),
    -- Written by the material entry: fiscal class, NCM digits, supplier's
    -- code, automatic cost discount.
    id_classificacao_fiscal        numeric,
    ncm                            varchar(10),
    codigo_material_fornecedor     varchar(60),
    percentual_desconto            numeric(7,2),
    -- Social-security retention and the item's tax and service types.
    prev_possui_contribuicao       numeric(1),
    codigo_tipo_imposto            numeric,
    codigo_tipo_servico            numeric,
    -- Free text of the item and its use code ('C' by default).
    detalhes                       varchar(255),
    utilizacao                     varchar(1),
    -- The purchase-order item the item was generated from.
    id_item_compra                 numeric,
    -- Social-security withholding: bases, rates, amounts withheld (typed when released), amounts not withheld by processes, totals.
    prev_base_calculo              numeric(15,2),
    prev_aliquota                  numeric(7,2),
    prev_retencao_principal        numeric(15,2),
    prev_retencao_subcontratado    numeric(15,2),
    prev_valor_processo_principal  numeric(15,2),
    prev_total_principal           numeric(15,2),
    prev_base_15_anos              numeric(15,2),
    prev_base_20_anos              numeric(15,2),
    prev_base_25_anos              numeric(15,2),
    prev_aliquota_15_anos          numeric(7,2),
    prev_aliquota_20_anos          numeric(7,2),
    prev_aliquota_25_anos          numeric(7,2),
    prev_retencao_adicional        numeric(15,2),
    prev_valor_processo_adicional  numeric(15,2),
    prev_total_adicional           numeric(15,2),
    prev_total_geral               numeric(15,2),
    libera_retencao_principal      numeric(1),
    libera_retencao_adicional      numeric(1),
    -- Fixed assets the item brings in (CODIGO_BEM_INICIAL: the first generated asset's code) or returns (CODIGO_BEM, ID_BEM).
    codigo_bem_inicial             numeric,
    codigo_bem                     numeric,
    id_bem                         numeric,
    descricao_bem                  varchar(200),
    complemento_bem                varchar(2000),
    id_categoria_bem               numeric,
    id_marca_bem                   numeric,
    id_modelo_bem                  numeric,
    numero_serie_bem               varchar(60),
    taxa_depreciacao_bem           numeric(9,4),
    vida_util_bem                  numeric(9,4),
    valor_base_depreciacao_bem     numeric(20,7),
    valor_depreciacao_acumulada    numeric(15,2),
    codigo_objeto_custo_bem        numeric,
    id_local_bem                   numeric,
    responsavel_bem                varchar(100),
    observacao_local_bem           varchar(500),
    -- IVA clause ("Inciso") and box ("Casilla") of the item.
    iva_inciso                     varchar(10),
    iva_caixa                      varchar(10),
    id_agregado                    numeric,
    -- Import declaration: drawback act, the intermediary's transport route and extra maritime freight, intermediary type and entity.
    numero_acdraw                  varchar(20),
    tpvia_transporte_intermediario numeric(2),
    import_valor_adicional_renov   numeric(15,2),
    import_tipo_intermediador      numeric(1),
    import_id_entidade_inter       numeric,
    -- As an import writes them: the invoice-level discount and surcharge
    -- (0), and the ICMS situation, ICMS rate and IPI rate the document gave.
    valor_desconto                 numeric(15,2),
    percentual_acrescimo           numeric(7,2),
    valor_acrescimo                numeric(15,2),
    situacao_tributaria_icms       varchar(3),
    aliquota_icms_nfe              numeric(7,2),
    aliquota_ipi_nfe               numeric(7,2),
    -- The row's version: one more at every change (trigger <table>_versao),
    -- with the session and user that made it; a save checks it against the
    -- version it read (korva.confere_versao).
    versao_registro               bigint NOT NULL DEFAULT 0,
    sessao_versao                 varchar(40),
    base_versao_sessao            bigint,
    usuario_versao                varchar(60),
    -- The quantity counted at reception (the materials receipt).
    quantidade_conferida           numeric(15,4)
);

CREATE INDEX item_entrada_nota ON korva_mat.item_entrada (sequencial_nota_entrada);
-- The average cost of a material reads its entries.
CREATE INDEX item_entrada_material ON korva_mat.item_entrada (codigo_material);

CREATE SEQUENCE korva_mat.sq_item_entrada;
