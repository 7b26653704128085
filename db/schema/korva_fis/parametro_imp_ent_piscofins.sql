-- Automatic PIS/COFINS rules of incoming items: per entry category,
-- optionally a framing (1 legal person, 2 individual, 3 final consumer), a
-- supplier entity and an NCM, valid between two dates (empty: open).
CREATE TABLE korva_fis.parametro_imp_ent_piscofins (
    id_parametro_imp_ent_piscofins  numeric PRIMARY KEY,
    sequencial_categoria_entrada    numeric NOT NULL,
    enquadramento_estabelecimento   numeric(1),
    id_entidade                     numeric,
    id_classificacao_fiscal         numeric REFERENCES korva_fis.classificacao_fiscal (id_classificacao_fiscal),
    data_inicial                    date,
    data_final                      date,
    codigo_base_credito             numeric,
    codigo_tipo_credito             numeric,
    codigo_situacao_tributaria      varchar(3),
    aliquota_pis                    numeric(9,4),
    aliquota_cofins                 numeric(9,4),
    credito_presumido               numeric(7,2),
    credita_pis                     numeric(1),
    credita_cofins                  numeric(1),
    usuario_criacao                 varchar(30),
    data_criacao                    timestamp,
    usuario_alteracao               varchar(30),
    data_alteracao                  timestamp
);

CREATE INDEX parametro_imp_ent_piscofins_categoria
    ON korva_fis.parametro_imp_ent_piscofins (sequencial_categoria_entrada);
