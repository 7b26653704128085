-- Industrial objects kept by maintenance, each an asset of the register.
CREATE TABLE korva_man.objeto_industria (
    id_objeto_industria  numeric PRIMARY KEY,
    id_bem               numeric NOT NULL,
    descricao            varchar(150)
);

CREATE INDEX objeto_industria_bem ON korva_man.objeto_industria (id_bem);
