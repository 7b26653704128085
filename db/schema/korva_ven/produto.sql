-- Products sold, by the material they are kept as: weights and packaging
-- (APURACAO_QUANTIDADE_EXPEDIDA 0 weighs boxes or pieces by the net weight),
-- whether the product is a composition, and its fiscal class.
CREATE TABLE korva_ven.produto (
    sequencial_produto            numeric PRIMARY KEY,
    codigo_material               numeric,
    descricao_faturamento         varchar(200),
    apuracao_quantidade_expedida  numeric(1),
    peso_liquido                  numeric(15,4),
    quantidade_embalagem          numeric(15,4),
    embalagem_individual          numeric(15,4),
    embalagem_coletiva            numeric(15,4),
    id_embalagem                  numeric,
    romaneio_composicao           numeric(1),
    descricao                     varchar(250),
    id_classificacao_fiscal       numeric,
    -- The packing's unit and how many units a box holds.
    codigo_unidade_medida          varchar(6),
    quantidade_caixa               numeric(15,4),
    codigo_produto                 varchar(20),
    -- 1: PIS/COFINS by substitution; the item's automatic cost discount is 0.
    substituicao_pis_cofins        numeric(1),
    -- The name an exported product goes by; a returned export item is named so.
    descricao_exportacao           varchar(200),
    -- The average weight of a unit in stock; the net weight stands in when empty.
    peso_medio_estoque             numeric(15,4),
    codigo_barra                   varchar(20),
    -- gross weight of one unit (the layout-"X" monitoring service)
    peso_bruto numeric(15,4),
    -- id at the layout-"X" monitoring service
    id_integracao_ravex varchar(60),
    tipo_classificacao             varchar(5),
    tara_producao                  numeric(15,4),
    -- the return order's
    sequencial_linha numeric,
    permite_carregar_producao_dia numeric(1),
    -- A fuel's product code and description at the petroleum agency (ANP),
    -- which the NF-e's fuel group carries.
    codigo_anp                     varchar(9),
    descricao_anp                  varchar(95),
    -- Sanitary certificates: 1 edible; the description and the kind of volume printed.
    comestivel                     numeric(1),
    descricao_certificado          varchar(200),
    especie_volume                 varchar(30)
);

CREATE INDEX produto_material ON korva_ven.produto (codigo_material);
