-- Items of incoming invoices: DIFAL split and calculation form, ICMS relief
-- (reason, adjustment code, benefits, SUFRAMA), the columns the material
-- entry writes, PIS/COFINS default rates and the switches that go with them.

ALTER TABLE korva_mat.item_entrada
    ADD COLUMN forma_calculo_difal            varchar(1),
    ADD COLUMN libera_base_dif_aliquota       numeric(1),
    ADD COLUMN difal_base_icms_destino        numeric(15,2),
    ADD COLUMN difal_aliquota_icms_destino    numeric(7,2),
    ADD COLUMN difal_valor_icms_destino       numeric(15,2),
    ADD COLUMN difal_aliquota_reducao_destino numeric(7,2),
    ADD COLUMN difal_percentual_partilha      numeric(7,2),
    ADD COLUMN difal_percentual_pobreza       numeric(7,2),
    ADD COLUMN difal_valor_icms_inicio        numeric(15,2),
    ADD COLUMN difal_aliquota_interestadual   numeric(7,2),
    ADD COLUMN motivo_desoneracao_icms        numeric(2),
    ADD COLUMN cod_ajuste_icms_desonerado     varchar(10),
    ADD COLUMN possui_resolucao_icms_sefaz    numeric(1),
    ADD COLUMN id_classificacao_fiscal        numeric,
    ADD COLUMN ncm                            varchar(10),
    ADD COLUMN codigo_material_fornecedor     varchar(60),
    ADD COLUMN percentual_desconto            numeric(7,2);

ALTER TABLE korva_mat.fornecedor
    ADD COLUMN suframa                        varchar(20),
    ADD COLUMN data_validade_suframa          date,
    ADD COLUMN orgao_publico                  numeric(1);

ALTER TABLE korva_fis.empresa
    ADD COLUMN exige_beneficio_fiscal_icms  numeric(1);

ALTER TABLE korva_fis.situacao_tributaria_pis_cofins
    ADD COLUMN possui_excecao_base_pis_cofins numeric(1),
    ADD COLUMN deduz_icms_base_pis         numeric(1),
    ADD COLUMN deduz_icms_base_cofins      numeric(1),
    ADD COLUMN deduz_fecp_base_pis         numeric(1),
    ADD COLUMN deduz_fecp_base_cofins      numeric(1);

ALTER TABLE korva_fis.classificacao_fiscal
    ADD COLUMN possui_excecao_regra_difal    numeric(1),
    ADD COLUMN forma_calculo_difal           varchar(1);

ALTER TABLE korva_mat.parametro_materiais
    ADD COLUMN marcar_auto_nota_entrada_difal numeric(1),
    ADD COLUMN desconto_automatico_custo  numeric(1),
    ADD COLUMN percentual_desconto_custo  numeric(7,2);

ALTER TABLE korva_mat.categoria_nota_entrada
    ADD COLUMN eh_frete                       numeric(1);

ALTER TABLE korva_mat.material
    ADD COLUMN destaca_ipi_base_calculo_icms numeric(1);

CREATE TABLE korva_fis.empresa_beneficio_icms (
    codigo_empresa              numeric NOT NULL,
    codigo_situacao_tributaria  varchar(3) NOT NULL,
    codigo_beneficio            varchar(10) NOT NULL,
    PRIMARY KEY (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)
);

CREATE TABLE korva_mat.categoria_ajustes_efd (
    id_categoria_ajustes_efd      numeric PRIMARY KEY,
    uf                            varchar(2) NOT NULL,
    finalidade                    varchar(2) NOT NULL,
    sequencial_categoria_entrada  numeric NOT NULL,
    codigo_ajuste                 varchar(10),
    id_historico_icms             numeric
);

