-- Screen rights per user: 1 forbids.
CREATE TABLE korva.direito_tela (
    login      varchar(60) NOT NULL,
    tela       varchar(100) NOT NULL,
    no_insert  numeric(1) DEFAULT 0,
    no_update  numeric(1) DEFAULT 0,
    no_delete  numeric(1) DEFAULT 0,
    PRIMARY KEY (login, tela)
);
