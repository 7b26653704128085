-- Parameters of a model: nome is at once the SQL parameter of its queries and
-- the name of its input control; ordem orders them and keys a list
-- parameter's entries in korva.clausula_in.
CREATE TABLE korva.modelo_documento_parametro (
    id_modelo_documento        numeric NOT NULL,
    nome                       varchar(30) NOT NULL,
    label                      varchar(60),
    tipo                       varchar(30),
    valor_default              varchar(200),
    tamanho                    numeric(4) DEFAULT 100,
    ordem                      numeric(4) NOT NULL,
    pesquisa_descricao         numeric(1),
    parametro_interno          numeric(1),
    id_modelo_documento_query  numeric,
    PRIMARY KEY (id_modelo_documento, nome)
);
