-- Cattle purchase settings of a company (1: orders carry ICMS guides).
CREATE TABLE korva_pec.parametro_ordem_compra_gado (
    codigo_empresa              numeric PRIMARY KEY,
    informar_guia_recolhimento  numeric(1),
    -- the FUNRURAL's name and natural-person rate in the NF-e text
    descricao_funrural          varchar(60),
    funrural_pessoa_fisica      numeric(7,2),
    -- the return operation nature and its ICMS group, whose observation the
    -- NF-e text of a cattle-purchase invoice of that nature carries
    codigo_natureza_devolucao   numeric,
    id_grupo_icms_devolucao     numeric
);
