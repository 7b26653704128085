-- Collection kinds.
CREATE TABLE korva_fin.especie_cobranca (
    id_especie_cobranca  numeric PRIMARY KEY,
    descricao            varchar(100),
    -- 'CT': card.
    tipo                 varchar(2),
    -- 1: paid through the card checkout of the API ID_INTEGRACAO_API.
    tipo_integracao_api  numeric,
    id_integracao_api    numeric
);
