-- PIS/COFINS tax situations.
CREATE TABLE korva_fis.situacao_tributaria_pis_cofins (
    codigo_situacao_tributaria  varchar(3) PRIMARY KEY,
    codigo_tipo_tributacao      numeric,
    operacao                    varchar(1),
    tributado_aliquota_zero     numeric(1),
    permite_pessoa_fisica       numeric(1),
    -- 1: the tax bears on the average cost (its stock cost box defaults on).
    incide_custo_medio          numeric(1),
    descricao                   varchar(150),
    -- Default rates of the situation, by the company's incidence.
    aliquota_pis_nao_cumulativo     numeric(7,4),
    aliquota_cofins_nao_cumulativo  numeric(7,4),
    aliquota_pis_cumulativo         numeric(7,4),
    aliquota_cofins_cumulativo      numeric(7,4),
    -- The exception to the company's deductions from the PIS/COFINS bases
    -- of an injunction.
    possui_excecao_base_pis_cofins numeric(1),
    deduz_icms_base_pis         numeric(1),
    deduz_icms_base_cofins      numeric(1),
    deduz_fecp_base_pis         numeric(1),
    deduz_fecp_base_cofins      numeric(1)
);
