-- A batch of debts communicated to the credit bureau; its boletos can be
-- shown only once it is closed.
CREATE TABLE korva_fin.serasa_pefin (
    id_serasa_pefin     numeric PRIMARY KEY,
    numero_remessa      numeric,
    data_fechamento     timestamp(0),
    usuario_fechamento  varchar(30)
);
