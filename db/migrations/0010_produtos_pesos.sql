-- Products with their weights and packaging, packagings and compositions.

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
    romaneio_composicao           numeric(1)
);

CREATE INDEX produto_material ON korva_ven.produto (codigo_material);

CREATE TABLE korva_ven.embalagem (
    id_embalagem  numeric PRIMARY KEY,
    descricao     varchar(100),
    peso          numeric(15,4)
);

CREATE TABLE korva_ven.composicao (
    id_composicao              numeric PRIMARY KEY,
    sequencial_produto         numeric NOT NULL,
    sequencial_produto_compoe  numeric,
    quantidade                 numeric(15,4)
);

CREATE INDEX composicao_produto ON korva_ven.composicao (sequencial_produto);
