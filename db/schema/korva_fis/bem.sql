-- Fixed assets. SEQUENCIAL_ITEM_ENTRADA: the incoming item that brought the
-- asset in; DATA_BAIXA set once written off.
CREATE TABLE korva_fis.bem (
    id_bem                       numeric PRIMARY KEY,
    codigo_bem                   numeric,
    descricao                    varchar(150),
    codigo_empresa               numeric,
    sequencial_item_entrada      numeric,
    complemento                  varchar(2000),
    id_categoria                 numeric,
    id_marca_bem                 numeric,
    id_modelo_bem                numeric,
    numero_serie                 varchar(60),
    valor_aquisicao              numeric(20,7),
    valor_base_depreciacao       numeric(20,7),
    valor_depreciacao_acumulada  numeric(15,2),
    vida_util                    numeric(9,4),
    taxa_depreciacao             numeric(9,4),
    codigo_objeto_custo          numeric,
    id_local                     numeric,
    responsavel                  varchar(100),
    observacao_local             varchar(500),
    valor_base_ciap              numeric(15,3),
    credita_pis                  numeric(1),
    aliquota_pis                 numeric(9,4),
    credita_cofins               numeric(1),
    aliquota_cofins              numeric(9,4),
    numero_parcela_ciap          numeric,
    valor_original_ciap          numeric(15,2),
    id_agregado                  numeric,
    data_baixa                   date
);

CREATE INDEX bem_codigo ON korva_fis.bem (codigo_bem);
CREATE INDEX bem_item ON korva_fis.bem (sequencial_item_entrada);

CREATE SEQUENCE korva_fis.sq_bem;
