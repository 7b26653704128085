-- Items of an NF-e as the text sent to the manager reads them.
CREATE TABLE korva_nfe.item_nota (
    id_item_nota          numeric PRIMARY KEY,
    id_nota_fiscal        numeric NOT NULL,
    numero_item           numeric(3) NOT NULL,
    sequencial_produto    numeric,
    codigo_produto        varchar(60),
    descricao             varchar(120),
    ncm                   varchar(8),
    cfop                  varchar(4),
    unidade               varchar(6),
    quantidade            numeric(15,4),
    valor_unitario        numeric(21,10),
    valor_total           numeric(15,2),
    unidade_tributavel    varchar(6),
    quantidade_tributavel numeric(15,4),
    valor_unitario_tributavel numeric(21,10),
    origem                numeric(1),
    cst_icms              varchar(3),
    base_icms             numeric(15,2),
    aliquota_icms         numeric(7,4),
    valor_icms            numeric(15,2),
    percentual_diferimento numeric(7,4),
    cst_pis               varchar(2),
    cst_cofins            varchar(2),
    -- id at the layout-"X" monitoring service
    id_integracao_monitoramento varchar(60),
    -- A service item: its code in the municipality's list and its ISS rate.
    codigo_servico_municipio varchar(20),
    aliquota_iss          numeric(7,4),
    -- What the NF-e text carries of the item's taxes beyond the ICMS above:
    -- the ICMS base reduction and relief, the PIS, COFINS and IPI bases and
    -- rates (their values are the layout's product of the two), and the
    -- item's share of discount, freight, insurance and other charges.
    percentual_reducao_base numeric(7,4),
    valor_icms_desonerado numeric(15,2),
    motivo_desoneracao_icms numeric(2),
    base_pis              numeric(15,2),
    aliquota_pis          numeric(7,4),
    base_cofins           numeric(15,2),
    aliquota_cofins       numeric(7,4),
    cst_ipi               varchar(2),
    codigo_enquadramento_ipi varchar(3),
    base_ipi              numeric(15,2),
    aliquota_ipi          numeric(7,4),
    valor_desconto        numeric(15,2),
    valor_frete           numeric(15,2),
    valor_seguro          numeric(15,2),
    valor_outras_despesas numeric(15,2)
);
CREATE INDEX item_nota_nota ON korva_nfe.item_nota (id_nota_fiscal, numero_item);
