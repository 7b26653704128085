-- Collection kinds.
CREATE TABLE korva_fin.especie_cobranca (
    id_especie_cobranca  numeric PRIMARY KEY,
    descricao            varchar(100),
    -- 'CT': card.
    tipo                 varchar(2)
);
