-- Rows through which the host hands the connection parameters to the library.
CREATE TABLE korva.korva_session (
    name     varchar(100) NOT NULL,
    n_value  numeric,
    c_value  varchar(4000)
);
